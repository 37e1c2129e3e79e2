#pragma once
// Refuses a second running copy of the program for the same user.

#include <QLockFile>
#include <QString>
#include <memory>

class InstanceGuard {
public:
    // The lock lives in the system's temporary folder unless another folder is given.
    explicit InstanceGuard(QString lockFolder = {});

    // True when this process now holds the lock; a lock left by a killed copy is taken over.
    bool TryAcquire();
    void Release();

private:
    std::unique_ptr<QLockFile> m_lock;
};
