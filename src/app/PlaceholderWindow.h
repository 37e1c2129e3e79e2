#pragma once
// The first window until the Main Menu exists: it says so and lists the databases found.

#include <QWidget>

class Program;

class PlaceholderWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderWindow(Program& program);
};
