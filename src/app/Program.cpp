#include "Program.h"

Program::Program(Services services) : m_services(std::move(services)) {}

void Program::RegisterWindow(QWidget& window) {
    m_windows.emplace_back(&window);
}

void Program::UnloadAllWindows() {
    for (const QPointer<QWidget>& window : m_windows)
        if (window && window->isVisible())
            window->close();
}
