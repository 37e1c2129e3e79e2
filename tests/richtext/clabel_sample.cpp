// A rich label in a window, as a review page shows it; used for the screenshot in docs/.
#include "CLabel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("CLabel sample");
    window.resize(440, 154);
    window.setFont(QFont("Segoe UI", 10));

    CLabelProperties stored;
    stored.BorderStyle = LabelBorder::FixedSingle;
    stored.BackColor = 14745599; // pale yellow, as the review tray
    stored.ForeColor = 0;
    stored.Caption = "<b><u>Photosynthesis</u></b><>"
                     "Plants turn <color=32768><b>light</b></color>, <i>water</i> and "
                     "<color=16711680>carbon dioxide</color> into sugar and <color=128>oxygen</color>. "
                     "The green pigment <i><b>chlorophyll</b></i> takes in mostly red and blue light and "
                     "reflects green, which is why leaves look green.<><>"
                     "<u>Remember:</u> the <<b>> tag is written literally here by doubling the brackets.";
    auto* label = new CLabel("lblReviews", stored, &window);
    label->setGeometry(12, 12, 416, 130);

    window.show();
    return QApplication::exec();
}
