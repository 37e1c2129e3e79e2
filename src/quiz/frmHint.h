#pragma once
// The Randolute pop-up: a bar chart of predicted percentages over the visible slots, shown one
// second after it opens; it closes itself when the countdown on its button runs out.

#include <QDialog>
#include <array>

class Program;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
struct PredictionBar;

class frmHint : public QDialog {
    Q_OBJECT
public:
    frmHint(Program& program, QWidget* owner);

    // Loads the window for the visible slots and the right slot, starts its 11-second countdown
    // and shows it; the chart comes one second later with "voice_result.wav".
    void Open(const std::array<bool, 4>& visibleSlots, int ranAnswer);
    // One timer step; public so tests can drive it without waiting.
    void CountdownStep();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void DrawBar(int slot, const PredictionBar& bar);

    Program& m_program;
    std::array<bool, 4> m_visibleSlots{true, true, true, true};
    int m_ranAnswer = 1;
    qint16 m_countdown = 11;
    QTimer* m_tmrClose = nullptr;
    QPushButton* m_cmdClose = nullptr;
    std::array<QFrame*, 4> m_bars{};
    std::array<QLabel*, 4> m_percents{};
    std::array<QLabel*, 4> m_letters{};
};
