// Both windows under the desktop's light palette and under dark ones: every text measured
// against its background on what is drawn, and the backgrounds themselves.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "desktop_colours.h"
#include "desktop_palettes.h"
#include "history_list_box.h"
#include "radio_group.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::contrastRatio;
using engcalc::K_readable_contrast;
using engcalc::relativeLuminance;
using engcalc::Rgb;

namespace {

Rgb rgb(QRgb p) {
    return {qRed(p), qGreen(p), qBlue(p)};
}

// A text as drawn: the area's most frequent colour is its background, and the colour in it
// that stands out most from the background is the text's (antialiased edges only lower the
// figure, never raise it).
struct Reading {
    Rgb background;
    Rgb text;
    double contrast = 0;
};

// The background has to be settled in a first pass, since the second measures every counted colour
// against it. One fully covered stroke pixel is enough to set the text's figure, however many
// blended ones surround it. An area without pixels leaves the contrast at 0.
Reading read(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    Reading r;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            r.background = rgb(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (const double c = contrastRatio(rgb(it.key()), r.background); c > r.contrast) {
            r.contrast = c;
            r.text = rgb(it.key());
        }
    }
    return r;
}

// `area` in the widget's coordinates, the whole widget when empty; drawn at three times the
// size, as on a dense screen, so that strokes one pixel wide reach their full colour.
Reading read(QWidget* w, QRect area = {}) {
    if (area.isNull()) {
        area = w->rect();
    }
    constexpr int K_scale = 3;
    QPixmap pixmap(area.size() * K_scale);
    // With the ratio set, the painter keeps to the widget's coordinates while the pixmap holds
    // more pixels: an area of 40 x 20 is drawn into 120 x 60.
    pixmap.setDevicePixelRatio(K_scale);
    pixmap.fill(Qt::transparent);
    w->render(&pixmap, QPoint(), QRegion(area),
              QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    const QImage image = pixmap.toImage();
    return read(image, image.rect());
}

Rgb mostFrequent(QWidget* w, QRect area = {}) {
    return read(w, area).background;
}

// The area of a radio item that holds its text, right of the indicator.
QRect radioText(QRadioButton* b) {
    const int indent = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                       b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    return b->rect().adjusted(indent, 0, 0, 0);
}

// The caption of a group above its frame.
QRect groupCaption(QGroupBox* g) {
    const QFontMetrics m(g->font());
    return {6, 0, m.horizontalAdvance(g->title()) + 4, m.height() - 2};
}

// The text of an edit, short of its last character and the caret after it.
QRect editText(QLineEdit* e) {
    const QFontMetrics m = e->fontMetrics();
    // A text 60 wide with an average character of 7 gives 53. An empty text would give -7, which
    // the max below turns into 4, so the rectangle stays valid.
    const int width = m.horizontalAdvance(e->text()) - m.averageCharWidth();
    return {4, 4, std::max(width, 4), e->height() - 8};
}

// Inside the frame of a drop-down list or a button.
QRect inside(QWidget* w) {
    // The frame has to stay out, because read() takes the strongest colour for the text's, and a
    // strong border would hide a text too faint to read. A button of 75 x 25 leaves 67 x 17.
    return w->rect().adjusted(4, 4, -4, -4);
}

QRect line(QAbstractItemView* list, int row) {
    // visualRect answers in the viewport's coordinates, so callers pass the viewport, not the
    // list, as the widget to measure. The cut keeps a row that is partly scrolled out from
    // reaching beyond what is drawn.
    return list->visualRect(list->model()->index(row, 0)).intersected(list->viewport()->rect());
}

} // namespace

// Each data row starts with fresh windows under the palette the application had at first. A test
// then switches the palette, drives the windows into a state and measures them; check() gathers
// what is too faint, and everyTextReads() fails once at its end with the whole list.
class WindowColoursTest : public WindowFixture {
    Q_OBJECT

    std::optional<QPalette> light_;
    QStringList failures_;

    // Records a faint text and goes on, so one run names every measured text that fails and not
    // just the first. Setting ENGCALC_SHOW_CONTRAST prints the figures of the passing ones as
    // well.
    void check(const QString& what, QWidget* w, QRect area = {}) {
        const Reading r = read(w, area);
        const QString figure = QStringLiteral("%1: %2 (text %3,%4,%5 on %6,%7,%8)")
                                   .arg(what)
                                   .arg(r.contrast, 0, 'f', 2)
                                   .arg(r.text.red)
                                   .arg(r.text.green)
                                   .arg(r.text.blue)
                                   .arg(r.background.red)
                                   .arg(r.background.green)
                                   .arg(r.background.blue);
        if (qEnvironmentVariableIsSet("ENGCALC_SHOW_CONTRAST")) {
            qInfo("%s", qPrintable(figure));
        }
        if (r.contrast < K_readable_contrast) {
            failures_ << figure;
        }
    }

    void usePalette(const QString& name) {
        // Any name but "light" or one beginning with "gnome" ends at the KDE palette, a misspelt
        // one included. light_ must hold a value here, which init() sees to.
        QApplication::setPalette(name == QLatin1String("light")            ? *light_
                                 : name.startsWith(QLatin1String("gnome")) ? gnomeDarkPalette()
                                                                           : kdeDarkPalette());
        QApplication::processEvents();
    }

    void screenshot(QWidget* w, const QString& name) {
        // QVERIFY returns from this helper alone: a picture that cannot be saved marks the test
        // failed, but the calling test runs on.
        QVERIFY(w->grab().save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/%1.png").arg(name)));
    }

private slots:
    void init() {
        // Qt Test calls init() before each data row, so the palette is kept the first time only,
        // before a test has changed it.
        if (!light_) {
            light_ = QApplication::palette();
        }
        setUpWindows();
        failures_.clear();
    }

    void cleanup() {
        tearDownWindows();
        // The windows are torn down before the palette goes back, and the next row's windows are
        // then built under the light one.
        QApplication::setPalette(*light_);
    }

    // `atStart` tells two paths apart: false changes the palette under windows already open, true
    // has the windows built anew when the palette is already dark.
    void everyTextReads_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("atStart");
        QTest::newRow("light") << "light" << false;
        QTest::newRow("gnome_dark_while_running") << "gnome_dark" << false;
        QTest::newRow("kde_dark_while_running") << "kde_dark" << false;
        QTest::newRow("kde_dark_at_start") << "kde_dark" << true;
    }

    void everyTextReads() {
        QFETCH(QString, palette);
        QFETCH(bool, atStart);
        usePalette(palette);
        if (atStart) {
            tearDownWindows();
            setUpWindows();
        }

        // The window in use, as the README shows it.
        type(form1().Edit_x, QStringLiteral("2"));
        for (const char* expression : {"sqrt(x^2+3^2)*sin(30)", "(sqrt(5)-1)/2", "1/3"}) {
            type(form1().Edit_exp, QString::fromUtf8(expression));
            click(form1().B_eq);
        }
        type(form1().Edit_exp, QStringLiteral("2*x+夹角"));
        select(form1().Edit_exp, 4);
        screenshot(Form1, "form1_" + palette);

        type(form1().Edit_y, QStringLiteral("3"));
        type(form1().Edit_exp, QStringLiteral("sin(30)+x*y"));
        click(form1().B_eq);
        // sin(30) is 0.5 in degrees and x*y is 2*3, so 6.5 shows that both variables and the
        // expression arrived before the texts are measured.
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("6.5"));

        for (QLabel* label : Form1->findChildren<QLabel*>()) {
            check(label->objectName(), label);
        }
        for (engcalc::RadioGroup* group : Form1->findChildren<engcalc::RadioGroup*>()) {
            for (int i = 0; i < group->count(); ++i) {
                check(group->item(i)->text(), group->item(i), radioText(group->item(i)));
            }
        }
        for (QGroupBox* group : Form1->findChildren<QGroupBox*>()) {
            check(group->objectName() + " caption", group, groupCaption(group));
        }
        for (QLineEdit* edit :
             {form1().Edit_exp, form1().Edit_ans, form1().Edit_x, form1().Edit_y}) {
            check(edit->objectName(), edit, editText(edit));
        }
        for (QComboBox* combo : Form1->findChildren<QComboBox*>()) {
            check(combo->objectName(), combo, inside(combo));
        }
        for (QPushButton* button : Form1->findChildren<QPushButton*>()) {
            check(button->objectName(), button, inside(button));
        }
        check("LB_histry line", form1().LB_histry->viewport(), line(form1().LB_histry, 0));
        QWidget* memo = form1().M_help->viewport();
        check("M_help", memo, QRect(0, 0, memo->width(), memo->height() / 2));

        // The dialog of a rolled size, a property line chosen; then a custom shape.
        defineSection(2, 0);
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        clickLine(form3().LB_dat, 0);
        for (QLabel* label : Form3->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                check(label->objectName(), label);
            }
        }
        for (QLineEdit* edit : Form3->findChildren<QLineEdit*>()) {
            if (edit->isVisible()) {
                check(edit->objectName(), edit, editText(edit));
            }
        }
        check("LB_dat line", form3().LB_dat->viewport(), line(form3().LB_dat, 2));
        for (QPushButton* button : {form3().B_ins, form3().B_close}) {
            check(button->objectName(), button, inside(button));
        }
        screenshot(Form3, "form3_" + palette);
        defineSection(0, 0);
        // A disabled button draws its caption in the palette's disabled colour, so the figure
        // would not be that of the usual caption.
        QVERIFY(form3().B_calc->isEnabled());
        check("B_calc", form3().B_calc, inside(form3().B_calc));

        // The error report of a failing calculation.
        type(form1().Edit_exp, QStringLiteral("1E308*10"));
        // 1E308*10 is 1E309, above the largest double of about 1.8E308, so the calculation fails
        // and opens a report.
        click(form1().B_eq);
        const QList<QMessageBox*> reports = openReports();
        QCOMPARE(reports.size(), qsizetype(1));
        QMessageBox* report = reports.first();
        check("report", report->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
        check("report OK", report->button(QMessageBox::Ok),
              inside(report->button(QMessageBox::Ok)));
        screenshot(report, "report_" + palette);
        QCOMPARE(takeReport().section(QLatin1Char('|'), 0, 0), QStringLiteral("计算器"));

        // Asked only here, so the remaining texts are still measured and the pictures still
        // written when some text is too faint.
        QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join(QLatin1Char('\n'))));
    }

    // The expression's blue as an ordinary screen draws it, one pixel to a pixel, where the
    // thin strokes of its Song face seldom cover a pixel whole: the strongest twentieth of the
    // text's pixels must read on the dark bases of the common desktops.
    void expressionBlueReadsAsDrawnOnDarkBases_data() {
        QTest::addColumn<QColor>("base");
        QTest::newRow("adwaita_dark_through_gtk") << QColor(36, 36, 36);
        QTest::newRow("gnome_dark") << QColor(45, 45, 45);
        QTest::newRow("breeze_dark") << QColor(35, 38, 41);
        QTest::newRow("black") << QColor(0, 0, 0);
    }

    void expressionBlueReadsAsDrawnOnDarkBases() {
        QFETCH(QColor, base);
        QPalette dark = gnomeDarkPalette();
        dark.setColor(QPalette::Base, base);
        QApplication::setPalette(dark);
        QApplication::processEvents();
        type(form1().Edit_exp, QStringLiteral("sqrt(x^2+3^2)*sin(30)+夹角"));
        tabTo(form1().Edit_ans); // no caret in the text

        const QRect area = editText(form1().Edit_exp);
        QPixmap pixmap(area.size());
        // The pixmap has no device pixel ratio set, so thin strokes keep their blended pixels,
        // which the threefold drawing in read() is there to get past.
        form1().Edit_exp->render(&pixmap, QPoint(), QRegion(area));
        const QImage image = pixmap.toImage();
        const Rgb background{base.red(), base.green(), base.blue()};
        std::vector<double> ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels equal to the base are untouched background. Blended pixels stay in, so
                // faint edges count towards the total the twentieth is taken from.
                if (const Rgb c = rgb(image.pixel(x, y)); !(c == background)) {
                    ink.push_back(contrastRatio(c, background));
                }
            }
        }
        // Besides ruling out a field with no text drawn, this keeps `strongest` inside the vector,
        // so it can be dereferenced below.
        QVERIFY2(ink.size() > 500, "too little text drawn to measure");
        const auto strongest = ink.begin() + static_cast<std::ptrdiff_t>(ink.size() / 20);
        // With 2000 pixels `strongest` is index 100. Ordering by greater puts the 101st highest
        // contrast there and values at least as high before it, so requiring that one to be
        // readable requires it of the 100 before it too.
        std::nth_element(ink.begin(), strongest, ink.end(), std::greater<>());
        if (qEnvironmentVariableIsSet("ENGCALC_SHOW_CONTRAST")) {
            qInfo("expression text as drawn: %.2f", *strongest);
        }
        QVERIFY2(*strongest >= K_readable_contrast,
                 qPrintable(QStringLiteral("%1 in the strongest twentieth of %2 pixels")
                                .arg(*strongest, 0, 'f', 2)
                                .arg(ink.size())));
    }

    void backgroundsAreTheClassicColoursOnALightPaletteAndDarkOnADarkOne() {
        const QPoint windowSpot(426, 50);  // between the option groups and the result field
        const QPoint dialogSpot(266, 230); // below the labels, left of "计算"
        defineSection(2, 0);
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        QWidget* memo = form1().M_help->viewport();
        const QRect memoSpot(memo->width() - 20, memo->height() - 10, 10, 5);
        const auto pixel = [](QWidget* w, QPoint at) {
            return rgb(w->grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0));
        };

        // Light comes back after each dark palette, which shows that the classic colours return
        // and that nothing of the dark ones stays behind.
        for (const char* palette : {"light", "kde_dark", "light", "gnome_dark", "light"}) {
            usePalette(QString::fromLatin1(palette));
            const Rgb window = pixel(Form1, windowSpot);
            const Rgb dialog = pixel(Form3, dialogSpot);
            QCOMPARE(mostFrequent(memo, memoSpot), engcalc::K_money_green);
            QCOMPARE(mostFrequent(form1().Panel1, QRect(100, 56, 100, 16)), // right of "常用数据："
                     window);
            if (qstrcmp(palette, "light") == 0) {
                QCOMPARE(window, engcalc::K_classic_caption_gradient);
                QCOMPARE(dialog, engcalc::K_classic_button_face);
            } else {
                // The dark shades are not pinned to exact values: a luminance under 0.1, on a
                // scale from 0 for black to 1 for white, is enough. By the WCAG formula the grey
                // 53,53,53 comes to about 0.036. The palette's name is the failure message.
                QVERIFY2(relativeLuminance(window) < 0.1, palette);
                QVERIFY2(relativeLuminance(dialog) < 0.1, palette);
            }
        }
    }
};

QTEST_MAIN(WindowColoursTest)
#include "window_colours_test.moc"
