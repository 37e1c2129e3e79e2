/*
 * Places the quiz screen's controls from fixed pixel measures and font-derived heights.
 * LayOutScreen places the right-hand column of status, time and buttons, the icons, the header
 * with its separator, and the True/False labels. LayOutItem then sizes the question, answer area
 * and Next from the separator's geometry and the True/False height set by LayOutScreen, so it must
 * run after it. It shrinks fonts point by point until everything ends above the review link.
 * LayOutTray and LayOutProgress place the review tray at the bottom and the progress line inside
 * the separator.
 */
#include "frmMainLayout.h"

#include "CLabel.h"
#include "CaptionHeight.h"
#include "frmMainControls.h"
#include "frmMainPictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <cmath>
#include <optional>

namespace {
constexpr int RightMargin = 8;
constexpr int LeftMargin = 12;
constexpr int ColumnGap = 31;
constexpr int FrameGap = 6;
constexpr int QuestionGap = 36;  // from the separator down to the question
constexpr int FieldGap = 17;     // from the question down to the answers
constexpr int TrueFalseTop = 20; // the True/False area inside the choice area
constexpr int ChoiceInset = 6;
constexpr int ChoiceGap = 3;
constexpr int NextOverlap = 9;    // Next's top stands this far above the bottom of the answers
constexpr int NextClearance = 12; // answers end this far above that bottom, clear of Next
// Choice fonts may shrink to this size, at most, to stay clear of the open tray.
constexpr int ReadablePoints = 7; // what an item shrinks to, at most, to keep clear of the open tray
// The smallest choice size any attempt uses.
constexpr int SmallestPoints = 6;

bool Full(ScreenMode mode) {
    return mode == ScreenMode::FullScreen;
}

int PointSize(const QWidget& control) {
    return control.font().pointSize();
}

int ColumnWidth(ScreenMode mode) {
    return Full(mode) ? 152 : 122;
}

// For example, a client 800 wide in normal mode gives 800 - 8 - 122 - 31 = 639.
int SeparatorRight(QSize client, ScreenMode mode) {
    return client.width() - RightMargin - ColumnWidth(mode) - ColumnGap;
}

int LineHeight(const QWidget& control) {
    return control.fontMetrics().height();
}

// An open tray is 10.7 times the review text's point size: at 9 points that is lround(96.3) = 96.
// A closed tray is a 1-pixel line.
int TrayHeight(const frmMainControls& c, bool open) {
    return open ? int(std::lround(10.7 * PointSize(*c.lblReviews))) : 1;
}

// This repeats LayOutTray's placement of the hide link for a closed tray: the tray sits 12 above
// the bottom and the link 19 above the tray. For a client 600 high, that is 600 - 12 - 1 - 19 =
// 568. The two must change together.
int ClosedTrayLinkTop(QSize client) {
    return client.height() - 12 - 1 - 19;
}

int OpenTrayLinkTop(const frmMainControls& c, QSize client) {
    return client.height() - 12 - TrayHeight(c, true) - 19;
}

QSize NextSize(ScreenMode mode) {
    return Full(mode) ? QSize(157, 38) : QSize(130, 28);
}

// Skipping an unchanged size avoids a needless font change. Starting from the current font keeps
// bold and strike-out.
void SetPointSize(QWidget& control, int points) {
    if (control.font().pointSize() == points)
        return;
    QFont font = control.font(); // keeps a strike-through mark
    font.setPointSize(points);
    control.setFont(font);
}

// Choice labels in one or two columns inside the choice area, each as high as its wrapped
// caption needs; returns the bottom of the lowest.
int PlaceChoices(frmMainControls& c, ChoiceLayout layout, ScreenMode mode, int fieldWidth) {
    const auto place = [&c](int slot, int left, int top, int width, int height) {
        c.lblAnswers[slot]->setGeometry(left, top, width, height);
    };
    const auto heightFor = [&c](int slot, int width) { return c.lblAnswers[slot]->heightForWidth(width); };
    // One column: each label spans the field minus both insets. The trailing gap is removed from
    // the returned bottom.
    if (layout == ChoiceLayout::OneColumn) {
        const int width = fieldWidth - 2 * ChoiceInset;
        int top = ChoiceInset;
        for (int slot = 0; slot < 4; ++slot) {
            const int height = heightFor(slot, width);
            place(slot, ChoiceInset, top, width, height);
            top += height + ChoiceGap;
        }
        return top - ChoiceGap;
    }
    // Two columns: slots 0 and 1 go on the left, 2 and 3 on the right, and each row takes the
    // taller of its pair. In normal mode the right column starts at 216, so the left width is 202
    // and the right is fieldWidth - 222.
    const int secondColumn = Full(mode) ? 370 : 216;
    const int firstWidth = secondColumn - ChoiceInset - 8;
    const int secondWidth = fieldWidth - secondColumn - ChoiceInset;
    const int firstRow = std::max(heightFor(0, firstWidth), heightFor(2, secondWidth));
    const int secondRow = std::max(heightFor(1, firstWidth), heightFor(3, secondWidth));
    const int secondTop = ChoiceInset + firstRow + ChoiceGap;
    place(0, ChoiceInset, ChoiceInset, firstWidth, firstRow);
    place(1, ChoiceInset, secondTop, firstWidth, secondRow);
    place(2, secondColumn, ChoiceInset, secondWidth, firstRow);
    place(3, secondColumn, secondTop, secondWidth, secondRow);
    return secondTop + secondRow;
}

// The review page's label as high as its text, so the tray scrolls to its last line.
void FitReviewText(frmMainControls& c) {
    const QSize shown = c.scrReviews->size();
    int width = shown.width();
    int height = CaptionHeight(*c.lblReviews, width);
    // Text taller than the viewport brings in a vertical scroll bar that takes width, so the
    // height is measured again at the narrower width. The label is never shorter than the
    // viewport.
    if (height > shown.height()) {
        width -= c.scrReviews->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c.scrReviews);
        height = CaptionHeight(*c.lblReviews, width);
    }
    c.lblReviews->resize(std::max(0, width), std::max(height, shown.height()));
}

// The label is sized to its text, then moved so its right edge lands on `right`.
void PlaceRightAligned(QLabel& label, int right, int top) {
    label.adjustSize();
    label.move(right - label.width(), top);
}

int LayOutStatus(frmMainControls& c, int left, int top, ScreenMode mode) {
    const int width = ColumnWidth(mode);
    const int sign = Full(mode) ? QuizPictures::LargeSignSize : QuizPictures::SmallSignSize;
    // Each row fits the taller of sign and text, plus 4. For example, a 16-pixel sign with
    // 15-pixel text gives rows of 20 and a frame 88 high.
    const int row = std::max(sign, LineHeight(*c.lblCounters[0])) + 4;
    for (int index = 0; index < 4; ++index) {
        const int y = 6 + index * row;
        c.img16px[index]->setGeometry(8, y, sign, row - 4);
        c.lblStatusCaptions[index]->setGeometry(8 + sign + 6, y, width / 2, row - 4);
        c.lblCounters[index]->setGeometry(width / 2, y, width / 2 - 10, row - 4);
    }
    c.fraStatus->setGeometry(left, top, width, 4 * row + 8);
    // geometry().bottom() is the last pixel row, so the +1 returns the first free y.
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
    // Button height follows the font, 3.5 pixels per point. Extra space before Later and Help sets
    // them apart as groups.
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
    // The frame stretches down to `bottom`, whatever the buttons take.
    c.fraButtons->setGeometry(left, top, width, bottom - top);
}

void LayOutIcons(frmMainControls& c, QSize client) {
    // Icons run right to left from sound, 24 pixels apart.
    int x = client.width() - 25 - QuizPictures::IconSize;
    for (QLabel* icon : {c.imgSound, c.imgHome, c.imgFullscreen, c.imgAdmin}) {
        icon->setGeometry(x, 6, QuizPictures::IconSize, QuizPictures::IconSize);
        x -= 24;
    }
}
} // namespace

void LayOutScreen(frmMainControls& c, QSize client, ScreenMode mode) {
    const int columnLeft = client.width() - RightMargin - ColumnWidth(mode);
    // The column starts 30 down, and each frame follows the previous one by FrameGap.
    int y = LayOutStatus(c, columnLeft, 30, mode) + FrameGap;
    y = LayOutTime(c, columnLeft, y, mode) + FrameGap;
    LayOutButtons(c, columnLeft, y, client.height() - 9, mode);
    LayOutIcons(c, client);

    const int separatorRight = SeparatorRight(client, mode);
    const int separatorWidth = separatorRight - LeftMargin;
    c.lblRemaining->adjustSize();
    c.lblRemaining->move(LeftMargin, 8);
    // The percentage and the result link share one right-aligned spot.
    PlaceRightAligned(*c.lblPercentage, separatorRight, 8);
    PlaceRightAligned(*c.lblViewResult, separatorRight, 8);
    c.fraSeparator->setGeometry(LeftMargin, c.lblRemaining->geometry().bottom() + 3, separatorWidth, 6);

    // These coordinates are inside the True/False area that LayOutItem centres. The labels span 10
    // to 190 of its 200 pixels, with the centre mark at 99.
    const int trueFalseHeight = LineHeight(*c.lblTF[0]) + 16;
    c.lblTF[0]->setGeometry(10, 0, 80, trueFalseHeight);
    c.lblTF[1]->setGeometry(110, 0, 80, trueFalseHeight);
    c.shpTFCentre->setGeometry(99, 4, 2, trueFalseHeight - 8);
}

// The item is 13 pixels narrower than the separator.
void LayOutItem(frmMainControls& c, QSize client, ScreenMode mode, AnswerArea area, ChoiceLayout layout) {
    const int width = c.fraSeparator->width() - 13;
    const int questionTop = c.fraSeparator->geometry().bottom() + 1 + QuestionGap;
    const QSize next = NextSize(mode);
    const int questionPoints = NaturalPointSize(*c.lblQuestion);
    const int choicePoints = NaturalPointSize(*c.lblAnswers[0]);
    const int fieldPoints = NaturalPointSize(*c.pctField);
    const int trueFalseHeight = c.lblTF[0]->height();

    struct Places {
        int questionHeight;
        int fieldTop;
        int fieldHeight;
        int nextTop;
    };
    // This applies the reduced fonts as it measures, so the controls keep the sizes of the last
    // call. That call is always the one whose places are used below. The question is at least 7.1
    // pixels per point high. The field is at least 12.5 pixels per point, or the answers' bottom
    // plus clearance.
    const auto placesWhenSmaller = [&](int smaller) {
        SetPointSize(*c.lblQuestion, questionPoints - smaller);
        for (QLabel* answer : c.lblAnswers)
            SetPointSize(*answer, choicePoints - smaller);
        const int questionHeight = std::max(int(std::lround(7.1 * (questionPoints - smaller))),
                                            CaptionHeight(*c.lblQuestion, width));
        const int answersBottom = area == AnswerArea::TrueFalse ? TrueFalseTop + trueFalseHeight
                                                                : PlaceChoices(c, layout, mode, width);
        const int fieldHeight =
            std::max(int(std::lround(12.5 * (fieldPoints - smaller))), answersBottom + NextClearance);
        const int fieldTop = questionTop + questionHeight + FieldGap;
        return Places{questionHeight, fieldTop, fieldHeight, fieldTop + fieldHeight - NextOverlap};
    };
    // The first size at which the item and Next end above `limit`, trying no smaller than `smallest`.
    const auto fitAbove = [&](int limit, int smallest) -> std::optional<Places> {
        // With choices at 10 points and a lowest size of 7, this tries reductions 0 to 3. With
        // choices already below the lowest size, it tries none.
        for (int smaller = 0; choicePoints - smaller >= smallest; ++smaller)
            if (const Places places = placesWhenSmaller(smaller); places.nextTop + next.height() <= limit)
                return places;
        return std::nullopt;
    };
    // An item that fits keeps clear of the open review tray, getting a little smaller if it must;
    // a longer one keeps clear of the review link at least, and the open tray covers its lower part.
    std::optional<Places> places = fitAbove(OpenTrayLinkTop(c, client) - 4, ReadablePoints);
    if (!places)
        places = fitAbove(ClosedTrayLinkTop(client) - 4, SmallestPoints);
    if (!places)
        places = placesWhenSmaller(choicePoints - SmallestPoints);

    c.lblQuestion->setGeometry(LeftMargin, questionTop, width, places->questionHeight);
    c.pctField->setGeometry(LeftMargin, places->fieldTop, width, places->fieldHeight);
    // The True/False area is centred in the item's width, 20 pixels below the field's top.
    c.pctTrueFalse->setGeometry(LeftMargin + (width - 200) / 2, places->fieldTop + TrueFalseTop, 200,
                                trueFalseHeight);
    // Next is centred on the separator's full width rather than the item's.
    c.cmdNext->setGeometry(LeftMargin + (c.fraSeparator->width() - next.width()) / 2, places->nextTop,
                           next.width(), next.height());
}

void LayOutTray(frmMainControls& c, QSize client, ScreenMode mode, bool open) {
    const int width = SeparatorRight(client, mode) - LeftMargin;
    const int height = TrayHeight(c, open);
    // The tray's bottom stays 12 pixels above the client's bottom.
    const int top = client.height() - 12 - height;
    c.Shape1->setGeometry(LeftMargin, top, width, height);

    c.lblRevTitle->adjustSize();
    c.lblRevTitle->move(LeftMargin + 8, top + 5);
    const int arrowTop = c.lblRevTitle->y() - 1;
    const int arrow = QuizPictures::IconSize;
    c.imgNavi[1]->setGeometry(LeftMargin + width - 8 - arrow, arrowTop, arrow, arrow);
    c.imgNavi[0]->setGeometry(c.imgNavi[1]->x() - 4 - arrow, arrowTop, arrow, arrow);
    // A closed tray of height 1 leaves the review area with a height of 0.
    c.scrReviews->setGeometry(LeftMargin + 8, top + 28, width - 16, std::max(0, height - 36));
    if (open)
        FitReviewText(c);

    // The hide link sits 19 pixels above the tray, as ClosedTrayLinkTop and OpenTrayLinkTop
    // assume.
    PlaceRightAligned(*c.lblHideRev, LeftMargin + width, top - 19);
    c.imgLock->setGeometry(c.lblHideRev->x() - 18, c.lblHideRev->y() + (Full(mode) ? 2 : -1), arrow, arrow);
}

void LayOutProgress(frmMainControls& c, double fraction) {
    // The line grows with the fraction: 0.5 of a 600-wide separator gives 300. It is vertically
    // centred, at (6 - 3) / 2 = 1 in a 6-high separator.
    const int width = int(std::lround(c.fraSeparator->width() * fraction));
    c.lnProgress->setGeometry(0, (c.fraSeparator->height() - 3) / 2, width, 3);
}
