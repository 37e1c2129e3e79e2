#pragma once
// Splits one fuzzer input into the few switches and texts a target needs. Switches come from
// the front, so a small change to them keeps the texts as they were.

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    // The next byte; 0 once the input is used up.
    uint8_t Byte() {
        if (m_bytes.isEmpty())
            return 0;
        const uint8_t byte = uint8_t(m_bytes.front());
        m_bytes = m_bytes.sliced(1);
        return byte;
    }

    bool Flag() { return Byte() & 1; }

    // UTF-8 text up to the next NUL (which is dropped), or the rest of the input.
    QString Text() {
        const qsizetype end = m_bytes.indexOf('\0');
        const QByteArrayView text = end < 0 ? m_bytes : m_bytes.first(end);
        m_bytes = end < 0 ? QByteArrayView() : m_bytes.sliced(end + 1);
        return QString::fromUtf8(text);
    }

    QByteArrayView Rest() const { return m_bytes; }

private:
    QByteArrayView m_bytes;
};

// Stops the fuzzer with the failed condition as its finding.
#define FUZZ_ASSERT(condition)                                                                               \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);                          \
            abort();                                                                                         \
        }                                                                                                    \
    } while (false)
