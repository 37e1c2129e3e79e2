#include "frmMainLayout.h"

#include "CLabel.h"
#include "frmMainControls.h"
#include "frmMainPictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {
constexpr int RightMargin = 8;
constexpr int LeftMargin = 12;
constexpr int ColumnGap = 31;
constexpr int FrameGap = 6;

bool Full(ScreenMode mode) {
    return mode == ScreenMode::FullScreen;
}

int PointSize(const QWidget& control) {
    return control.font().pointSize();
}

int ColumnWidth(ScreenMode mode) {
    return Full(mode) ? 152 : 122;
}

int SeparatorRight(QSize client, ScreenMode mode) {
    return client.width() - RightMargin - ColumnWidth(mode) - ColumnGap;
}

int LineHeight(const QWidget& control) {
    return control.fontMetrics().height();
}

void PlaceRightAligned(QLabel& label, int right, int top) {
    label.adjustSize();
    label.move(right - label.width(), top);
}

int LayOutStatus(frmMainControls& c, int left, int top, ScreenMode mode) {
    const int width = ColumnWidth(mode);
    const int sign = Full(mode) ? QuizPictures::LargeSignSize : QuizPictures::SmallSignSize;
    const int row = std::max(sign, LineHeight(*c.lblCounters[0])) + 4;
    for (int index = 0; index < 4; ++index) {
        const int y = 6 + index * row;
        c.img16px[index]->setGeometry(8, y, sign, row - 4);
        c.lblStatusCaptions[index]->setGeometry(8 + sign + 6, y, width / 2, row - 4);
        c.lblCounters[index]->setGeometry(width / 2, y, width / 2 - 10, row - 4);
    }
    c.fraStatus->setGeometry(left, top, width, 4 * row + 8);
    return c.fraStatus->geometry().bottom() + 1;
}

int LayOutTime(frmMainControls& c, int left, int top, ScreenMode mode) {
    const int width = ColumnWidth(mode);
    const int line = LineHeight(*c.lblTimer);
    c.lblTimeCaption->setGeometry(8, 8, width / 2 - 8, line);
    c.lblTimer->setGeometry(width / 3, 8, width - width / 3 - 10, line);
    c.fraTime->setGeometry(left, top, width, line + 16);
    return c.fraTime->geometry().bottom() + 1;
}

void LayOutButtons(frmMainControls& c, int left, int top, int bottom, ScreenMode mode) {
    const int width = ColumnWidth(mode);
    const int height = int(std::lround(3.5 * PointSize(*c.cmdButtons[0])));
    const int extraGap = Full(mode) ? 30 : 15;
    int y = 8;
    for (int index = 0; index < 6; ++index) {
        const auto button = RunButton(index + 1);
        if (button == RunButton::Later || button == RunButton::Help)
            y += extraGap;
        c.cmdButtons[index]->setGeometry(8, y, width - 16, height);
        y += height;
    }
    c.fraButtons->setGeometry(left, top, width, bottom - top);
}

void LayOutIcons(frmMainControls& c, QSize client) {
    int x = client.width() - 25 - QuizPictures::IconSize;
    for (QLabel* icon : {c.imgSound, c.imgHome, c.imgFullscreen, c.imgAdmin}) {
        icon->setGeometry(x, 6, QuizPictures::IconSize, QuizPictures::IconSize);
        x -= 24;
    }
}
} // namespace

void LayOutScreen(frmMainControls& c, QSize client, ScreenMode mode) {
    const int columnLeft = client.width() - RightMargin - ColumnWidth(mode);
    int y = LayOutStatus(c, columnLeft, 30, mode) + FrameGap;
    y = LayOutTime(c, columnLeft, y, mode) + FrameGap;
    LayOutButtons(c, columnLeft, y, client.height() - 9, mode);
    LayOutIcons(c, client);

    const int separatorRight = SeparatorRight(client, mode);
    const int separatorWidth = separatorRight - LeftMargin;
    c.lblRemaining->adjustSize();
    c.lblRemaining->move(LeftMargin, 8);
    PlaceRightAligned(*c.lblPercentage, separatorRight, 8);
    PlaceRightAligned(*c.lblViewResult, separatorRight, 8);
    c.fraSeparator->setGeometry(LeftMargin, c.lblRemaining->geometry().bottom() + 3, separatorWidth, 6);

    const int questionWidth = separatorWidth - 13;
    c.lblQuestion->setGeometry(LeftMargin, c.fraSeparator->geometry().bottom() + 1 + 36, questionWidth,
                               int(std::lround(7.1 * PointSize(*c.lblQuestion))));
    c.pctField->setGeometry(LeftMargin, c.lblQuestion->geometry().bottom() + 1 + 17, questionWidth,
                            int(std::lround(12.5 * PointSize(*c.pctField))));

    const int trueFalseHeight = LineHeight(*c.lblTF[0]) + 16;
    c.pctTrueFalse->setGeometry(c.pctField->x() + (questionWidth - 200) / 2, c.pctField->y() + 20, 200,
                                trueFalseHeight);
    c.lblTF[0]->setGeometry(10, 0, 80, trueFalseHeight);
    c.lblTF[1]->setGeometry(110, 0, 80, trueFalseHeight);
    c.shpTFCentre->setGeometry(99, 4, 2, trueFalseHeight - 8);

    const QSize next = Full(mode) ? QSize(157, 38) : QSize(130, 28);
    c.cmdNext->setGeometry(LeftMargin + (separatorWidth - next.width()) / 2,
                           c.pctField->geometry().bottom() + 1 - 9, next.width(), next.height());
}

void LayOutChoices(frmMainControls& c, ChoiceLayout layout, ScreenMode mode) {
    const int fieldWidth = c.pctField->width();
    const int height = LineHeight(*c.lblAnswers[0]) + 8;
    const int left = 6;
    const int top = 6;
    if (layout == ChoiceLayout::OneColumn) {
        for (int slot = 0; slot < 4; ++slot)
            c.lblAnswers[slot]->setGeometry(left, top + slot * (height + 3), fieldWidth - 2 * left, height);
        return;
    }
    const int secondColumn = Full(mode) ? 370 : 216;
    const int firstWidth = secondColumn - left - 8;
    const int secondWidth = fieldWidth - secondColumn - left;
    c.lblAnswers[0]->setGeometry(left, top, firstWidth, height);
    c.lblAnswers[1]->setGeometry(left, top + height + 3, firstWidth, height);
    c.lblAnswers[2]->setGeometry(secondColumn, top, secondWidth, height);
    c.lblAnswers[3]->setGeometry(secondColumn, top + height + 3, secondWidth, height);
}

void LayOutTray(frmMainControls& c, QSize client, ScreenMode mode, bool open) {
    const int width = SeparatorRight(client, mode) - LeftMargin;
    const int height = open ? int(std::lround(10.7 * PointSize(*c.lblReviews))) : 1;
    const int top = client.height() - 12 - height;
    c.Shape1->setGeometry(LeftMargin, top, width, height);

    c.lblRevTitle->adjustSize();
    c.lblRevTitle->move(LeftMargin + 8, top + 5);
    const int arrowTop = c.lblRevTitle->y() - 1;
    const int arrow = QuizPictures::IconSize;
    c.imgNavi[1]->setGeometry(LeftMargin + width - 8 - arrow, arrowTop, arrow, arrow);
    c.imgNavi[0]->setGeometry(c.imgNavi[1]->x() - 4 - arrow, arrowTop, arrow, arrow);
    c.lblReviews->setGeometry(LeftMargin + 8, top + 28, width - 16, std::max(0, height - 36));

    PlaceRightAligned(*c.lblHideRev, LeftMargin + width, top - 19);
    c.imgLock->setGeometry(c.lblHideRev->x() - 18, c.lblHideRev->y() + (Full(mode) ? 2 : -1), arrow, arrow);
}

void LayOutProgress(frmMainControls& c, double fraction) {
    const int width = int(std::lround(c.fraSeparator->width() * fraction));
    c.lnProgress->setGeometry(0, (c.fraSeparator->height() - 3) / 2, width, 3);
}
