// The user's work kept across sessions and let out of the program, through the windows: a
// session is both windows with a keeper on files in a temporary directory; a restart ends it
// and starts the next one on the same files.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop_palettes.h"
#include "full_file_system.h"
#include "history_list_box.h"
#include "history_store.h"
#include "line_widths.h"
#include "permissions.h"
#include "picture_checks.h"
#include "radio_group.h"
#include "section_table_window.h"
#include "session_keeper.h"
#include "test_files.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

namespace {

QString clipboard() {
    return QApplication::clipboard()->text();
}

} // namespace

class KeptStateTest : public WindowFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString historyPath_;
    QString settingsPath_;

    void startSession() {
        // The section dialog, as at a real start, once the main window is on screen.
        setUpKeptWindows(historyPath_, settingsPath_);
        QApplication::processEvents(); // a message at start shows once the window is up
    }

    void restart() {
        tearDownWindows();
        startSession();
    }

    static engcalc::SectionTableWindow* sectionTable() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* table = qobject_cast<engcalc::SectionTableWindow*>(top);
                table && table->isVisible()) {
                return table;
            }
        }
        return nullptr;
    }

    // Opens the menu of a control by a right click at a point of it.
    static QMenu* openMenu(QWidget* control, QMenu* menu, QPoint at) {
        rightClick(control, at);
        return menu->isVisible() ? menu : nullptr;
    }

    // Chooses a command of an open menu by its access key; a disabled one leaves the menu open
    // and is closed by Escape.
    static void menuCommand(QMenu* menu, Qt::Key accessKey) {
        QVERIFY(menu);
        QTest::keyClick(menu, accessKey);
        QApplication::processEvents();
        if (menu->isVisible()) {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    }

    // The export through the file dialog: the kind of file chosen in its list when `kind` is
    // not negative, the path typed into its name field, then Enter; a question whether to
    // replace a file is answered yes.
    static void exportHistoryTo(const QString& path, int kind = -1) {
        openHistoryMenu();
        historyCommand(Qt::Key_X);
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())));
        if (kind >= 0) {
            auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(kinds);
            chooseItem(kinds, kind);
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(path);
        QTest::keySequence(name, QKeySequence::Paste);
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->button(QMessageBox::Yes)) {
                answer.stop();
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            }
        });
        answer.start(10);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    }

    // The damaged copies kept beside a kept file.
    static QStringList damagedCopies(const QString& path) {
        const QFileInfo file(path);
        return file.dir().entryList({file.fileName() + QStringLiteral(".damaged-*")},
                                    QDir::AllEntries | QDir::System | QDir::Hidden);
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        historyPath_ = dir_->filePath(QStringLiteral("data/engcalc/history.txt"));
        settingsPath_ = dir_->filePath(QStringLiteral("config/engcalc/engcalc.conf"));
        startSession();
    }

    void cleanup() { tearDownWindows(); }

    void a_first_start_shows_the_initial_window_and_writes_nothing() {
        QCOMPARE(form1().RG_sel->itemIndex(), 0);
        QCOMPARE(form1().RG_angle->itemIndex(), 0);
        QCOMPARE(form1().RG_format->itemIndex(), 0);
        QCOMPARE(form1().Edit_x->text(), QString());
        QCOMPARE(form1().Edit_y->text(), QString());
        QCOMPARE(form1().CB_fn_sel->currentIndex(), 0);
        QCOMPARE(form1().CB_type->currentIndex(), 0);
        QCOMPARE(form1().CB_spec->currentText(), QStringLiteral("圆管"));
        QCOMPARE(form1().B_def->text(), QStringLiteral("定义"));
        TForm1 plain; // a window that keeps nothing, placed on the same screen
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QCOMPARE(Form1->pos(), plain.pos());
        QVERIFY(historyLines().isEmpty());
        QVERIFY(Form1->N8->isChecked());
        QVERIFY(!QFileInfo::exists(historyPath_));
        QVERIFY(!QFileInfo::exists(settingsPath_));
    }

    void history_survives_a_restart() {
        evaluate(QStringLiteral("2*3"));
        evaluate(QStringLiteral("1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22+23+24"));
        evaluate(QStringLiteral("2*3")); // the same line again adds none
        const QStringList shown = historyLines();
        QCOMPARE(shown.size(), 2);
        const int scroll = form1().LB_histry->horizontalScrollBar()->maximum();
        QVERIFY(scroll > 0);
        restart();
        QCOMPARE(historyLines(), shown);
        // The restored lines scroll as far as the same lines typed in this session.
        QCOMPARE(form1().LB_histry->horizontalScrollBar()->maximum(), scroll);
        // They are lines like any other: the menu puts one back.
        clickLine(form1().LB_histry, 0);
        openHistoryMenu();
        historyCommand(Qt::Key_E);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*3"));
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("6"));
    }

    void a_line_is_on_disk_when_equals_returns() {
        evaluate(QStringLiteral("7*6"));
        QCOMPARE(contents(historyPath_), QByteArray("7*6=42\n"));
        evaluate(QStringLiteral("7*6"));
        evaluate(QStringLiteral("1/0")); // an error text adds no line
        QCOMPARE(contents(historyPath_), QByteArray("7*6=42\n"));
    }

    // A kept check box is written when it changes, as a line of the history is: what the
    // user set is not lost with a program that ends without closing its windows.
    void a_kept_check_box_is_on_disk_when_it_changes() {
        press(form1().Edit_exp, Qt::Key_B, Qt::ControlModifier);
        QWidget* beam = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("BeamSizingWindow") && top->isVisible()) {
                beam = top;
            }
        }
        QVERIFY(beam);
        QVERIFY(QTest::qWaitForWindowActive(beam));
        auto* self = beam->findChild<QCheckBox*>(QStringLiteral("CK_self"));
        QVERIFY(self);
        for (const bool checked : {!self->isChecked(), self->isChecked()}) {
            press(self, Qt::Key_Space);
            QCOMPARE(self->isChecked(), checked);
            const QByteArray kept = checked ? "CK_self=true" : "CK_self=false";
            QVERIFY2(contents(settingsPath_).contains(kept), contents(settingsPath_).constData());
        }
    }

    void clearing_rewrites_the_file_and_keeps_other_windows_lines() {
        evaluate(QStringLiteral("1+1"));
        evaluate(QStringLiteral("2+2"));
        evaluate(QStringLiteral("3+3"));
        clickLine(form1().LB_histry, 1);
        openHistoryMenu();
        historyCommand(Qt::Key_L);
        QCOMPARE(contents(historyPath_), QByteArray("1+1=2\n3+3=6\n"));
        // Another window appends while this one clears all of its own lines.
        QFile other(historyPath_);
        QVERIFY(other.open(QIODevice::Append));
        other.write("9*9=81\n");
        other.close();
        openHistoryMenu();
        historyCommand(Qt::Key_A);
        QVERIFY(historyLines().isEmpty());
        QCOMPARE(contents(historyPath_), QByteArray("9*9=81\n"));
    }

    void an_option_survives_a_restart_data() {
        QTest::addColumn<QString>("option");
        for (const char* option :
             {"RG_sel", "RG_angle", "RG_format", "Edit_x", "Edit_y", "CB_fn_sel", "CB_type",
              "CB_spec", "Form1", "Form3", "section table family", "section table units",
              "section table position"}) {
            QTest::newRow(option) << QString::fromLatin1(option);
        }
    }

    void an_option_survives_a_restart() {
        QFETCH(QString, option);
        QStringList seen; // what the user saw before the restart, to see it again after
        if (option == QLatin1String("RG_sel")) {
            chooseRadio(form1().RG_sel, 1);
        } else if (option == QLatin1String("RG_angle")) {
            chooseRadio(form1().RG_angle, 1);
        } else if (option == QLatin1String("RG_format")) {
            chooseRadio(form1().RG_format, 1);
        } else if (option == QLatin1String("Edit_x")) {
            type(form1().Edit_x, QStringLiteral("1.5"));
        } else if (option == QLatin1String("Edit_y")) {
            type(form1().Edit_y, QStringLiteral("-2"));
        } else if (option == QLatin1String("CB_fn_sel")) {
            chooseItem(form1().CB_fn_sel, 2);
            seen << form1().CB_rev->itemText(0) << QString::number(form1().CB_rev->count());
        } else if (option == QLatin1String("CB_type")) {
            chooseItem(form1().CB_type, 2);
            seen << form1().CB_spec->itemText(0) << QString::number(form1().CB_spec->count());
        } else if (option == QLatin1String("CB_spec")) {
            defineSection(3, 4);
            seen = dialogLines();
            click(form3().B_close);
        } else if (option == QLatin1String("Form1")) {
            Form1->move(100, 120);
        } else if (option == QLatin1String("Form3")) {
            defineSection(2, 0);
            Form3->move(60, 200);
            click(form3().B_close);
        } else if (option.startsWith(QLatin1String("section table"))) {
            click(form1().B_table);
            engcalc::SectionTableWindow* table = sectionTable();
            QVERIFY(table);
            if (option.endsWith(QLatin1String("family"))) {
                chooseItem(tableControls(table).CB_family, 3);
            } else if (option.endsWith(QLatin1String("units"))) {
                chooseItem(tableControls(table).CB_unit, 1);
            } else {
                table->move(30, 40);
            }
            click(tableControls(table).B_close);
        }
        restart();

        if (option == QLatin1String("RG_sel")) {
            QCOMPARE(form1().RG_sel->itemIndex(), 1);
            type(form1().Edit_exp, QStringLiteral("30"));
            select(form1().Edit_exp, 0, 2);
            click(form1().B_sin);
            QCOMPARE(form1().Edit_exp->text(), QStringLiteral("sin(30)"));
        } else if (option == QLatin1String("RG_angle")) {
            QCOMPARE(form1().RG_angle->itemIndex(), 1);
            evaluate(QStringLiteral("sin(pi/2)"));
            QCOMPARE(form1().Edit_ans->text(), QStringLiteral("1"));
        } else if (option == QLatin1String("RG_format")) {
            QCOMPARE(form1().RG_format->itemIndex(), 1);
            evaluate(QStringLiteral("0.02"));
            QCOMPARE(form1().Edit_ans->text(), QStringLiteral("2E-2"));
        } else if (option == QLatin1String("Edit_x")) {
            evaluate(QStringLiteral("x*2"));
            QCOMPARE(form1().Edit_ans->text(), QStringLiteral("3"));
        } else if (option == QLatin1String("Edit_y")) {
            evaluate(QStringLiteral("y*2"));
            QCOMPARE(form1().Edit_ans->text(), QStringLiteral("-4"));
        } else if (option == QLatin1String("CB_fn_sel")) {
            QCOMPARE(form1().CB_fn_sel->currentIndex(), 2);
            QCOMPARE(QStringList(
                         {form1().CB_rev->itemText(0), QString::number(form1().CB_rev->count())}),
                     seen);
        } else if (option == QLatin1String("CB_type")) {
            QCOMPARE(form1().CB_type->currentIndex(), 2);
            QCOMPARE(form1().B_def->text(), QStringLiteral("查看"));
            QCOMPARE(QStringList(
                         {form1().CB_spec->itemText(0), QString::number(form1().CB_spec->count())}),
                     seen);
        } else if (option == QLatin1String("CB_spec")) {
            QCOMPARE(form1().CB_spec->currentIndex(), 4);
            click(form1().B_def);
            QCOMPARE(dialogLines(), seen);
        } else if (option == QLatin1String("Form1")) {
            QCOMPARE(Form1->pos(), QPoint(100, 120));
        } else if (option == QLatin1String("Form3")) {
            click(form1().B_def);
            QCOMPARE(Form3->pos(), QPoint(60, 200));
        } else if (option.startsWith(QLatin1String("section table"))) {
            click(form1().B_table); // from the custom type: the table keeps its own family
            engcalc::SectionTableWindow* table = sectionTable();
            QVERIFY(table);
            if (option.endsWith(QLatin1String("family"))) {
                QCOMPARE(tableControls(table).CB_family->currentIndex(), 3);
            } else if (option.endsWith(QLatin1String("units"))) {
                QCOMPARE(tableControls(table).CB_unit->currentText(), QStringLiteral("cm"));
            } else {
                QCOMPARE(table->pos(), QPoint(30, 40));
            }
        }
    }

    // A settings file as version 1.0.0 wrote it: the lists' items by position, the windows by
    // their top-left corners. It is read as the user left it, and the next save keeps the
    // lists' items by name and the windows by their geometry.
    void a_settings_file_of_version_1_0_0_is_read_as_it_was_left() {
        tearDownWindows();
        writeBytes(settingsPath_, "[fields]\n"
                                  "Edit_x=1.5\n"
                                  "Edit_y=\xe6\x88\xaa\xe9\x9d\xa2\n"
                                  "\n"
                                  "[formulas]\n"
                                  "CB_fn_sel=2\n"
                                  "\n"
                                  "[history]\n"
                                  "keep=false\n"
                                  "\n"
                                  "[options]\n"
                                  "RG_angle=1\n"
                                  "RG_format=1\n"
                                  "RG_sel=1\n"
                                  "\n"
                                  "[sections]\n"
                                  "CB_spec=4\n"
                                  "CB_type=3\n"
                                  "\n"
                                  "[table]\n"
                                  "CB_family=3\n"
                                  "CB_unit=1\n"
                                  "\n"
                                  "[windows]\n"
                                  "Form1=@Point(30 40)\n"
                                  "SectionTableWindow=@Point(50 60)\n");
        startSession();
        const auto shown = [] {
            click(form1().B_table);
            engcalc::SectionTableWindow* table = sectionTable();
            QStringList seen{QString::number(form1().RG_sel->itemIndex()),
                             QString::number(form1().RG_angle->itemIndex()),
                             QString::number(form1().RG_format->itemIndex()),
                             form1().Edit_x->text(),
                             form1().Edit_y->text(),
                             form1().CB_fn_sel->currentText(),
                             form1().CB_type->currentText(),
                             form1().CB_spec->currentText(),
                             Form1->N8->isChecked() ? QStringLiteral("kept") : QString(),
                             table ? tableControls(table).CB_family->currentText() : QString(),
                             table ? tableControls(table).CB_unit->currentText() : QString()};
            if (table) {
                click(tableControls(table).B_close);
            }
            return seen;
        };
        QCOMPARE(Form1->pos(), QPoint(30, 40));
        const QStringList asLeft = shown();
        // The positions point at these items of the lists as the window fills them.
        QCOMPARE(asLeft.mid(0, 5), QStringList({"1", "1", "1", "1.5", QStringLiteral("截面")}));
        QCOMPARE(asLeft[5], form1().CB_fn_sel->itemText(2));
        QCOMPARE(asLeft[6], form1().CB_type->itemText(3));
        QCOMPARE(asLeft[7], form1().CB_spec->itemText(4));
        QCOMPARE(asLeft[8], QString());
        QCOMPARE(asLeft[10], QStringLiteral("cm"));
        QVERIFY(!asLeft[9].isEmpty());

        // One change writes every option anew, the lists' items by name.
        chooseRadio(form1().RG_sel, 0);
        chooseRadio(form1().RG_sel, 1);
        restart();
        {
            const QSettings raw(settingsPath_, QSettings::IniFormat);
            QCOMPARE(raw.value(QStringLiteral("sections/CB_type")).toString(), asLeft[6]);
            QCOMPARE(raw.value(QStringLiteral("sections/CB_spec")).toString(), asLeft[7]);
            QCOMPARE(raw.value(QStringLiteral("formulas/CB_fn_sel")).toString(), asLeft[5]);
            QCOMPARE(raw.value(QStringLiteral("table/CB_family")).toString(), asLeft[9]);
            QCOMPARE(raw.value(QStringLiteral("table/CB_unit")).toString(), asLeft[10]);
            QCOMPARE(raw.value(QStringLiteral("windows/Form1")).typeId(),
                     int(QMetaType::QByteArray));
        }
        QCOMPARE(shown(), asLeft);
        QCOMPARE(Form1->pos(), QPoint(30, 40));
    }

    // A geometry kept on a monitor that is gone comes back on the present screen, and the
    // section table keeps its size as well as its place.
    void a_kept_geometry_goes_through_the_on_screen_rule() {
        click(form1().B_table);
        engcalc::SectionTableWindow* table = sectionTable();
        QVERIFY(table);
        table->setGeometry(QRect(table->pos(), table->size() + QSize(37, 23)));
        const QSize resized = table->size();
        click(tableControls(table).B_close);
        Form1->hide();
        Form1->move(-5000, 90000);
        {
            // Saved while the window was placed there (the hide above kept the place first).
            QSettings raw(settingsPath_, QSettings::IniFormat);
            raw.setValue(QStringLiteral("windows/Form1"), Form1->saveGeometry());
        }
        restart();
        const QRect screen = Form1->screen()->availableGeometry();
        QVERIFY2(screen.contains(Form1->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(Form1->x()).arg(Form1->y())));
        click(form1().B_table);
        table = sectionTable();
        QVERIFY(table);
        QCOMPARE(table->size(), resized);
    }

    void stored_values_that_no_longer_fit_fall_back() {
        tearDownWindows();
        {
            QSettings raw(settingsPath_, QSettings::IniFormat);
            raw.setValue(QStringLiteral("options/RG_angle"), 7);
            raw.setValue(QStringLiteral("options/RG_format"), 1);
            raw.setValue(QStringLiteral("fields/Edit_x"), QStringLiteral("😀"));
            raw.setValue(QStringLiteral("formulas/CB_fn_sel"), QStringLiteral("结构力学"));
            raw.setValue(QStringLiteral("sections/CB_type"), 1);
            raw.setValue(QStringLiteral("sections/CB_spec"), 100000);
            raw.setValue(QStringLiteral("windows/Form1"), QPoint(-5000, 90000));
        }
        startSession();
        QCOMPARE(form1().RG_angle->itemIndex(), 0);
        QCOMPARE(form1().RG_format->itemIndex(), 1); // what fits is kept
        QCOMPARE(form1().Edit_x->text(), QString());
        QCOMPARE(form1().CB_fn_sel->currentIndex(), 0);
        QCOMPARE(form1().CB_type->currentIndex(), 1);
        QCOMPARE(form1().CB_spec->currentIndex(), 0);
        // A place off every screen is moved onto the screen.
        const QRect screen = Form1->screen()->availableGeometry();
        QVERIFY2(screen.contains(Form1->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(Form1->x()).arg(Form1->y())));
    }

    void unchecking_keep_history_deletes_the_file_and_keeps_nothing() {
        evaluate(QStringLiteral("1+1"));
        QVERIFY(QFileInfo::exists(historyPath_));
        openHistoryMenu();
        historyCommand(Qt::Key_K);
        QVERIFY(!Form1->N8->isChecked());
        QVERIFY(!QFileInfo::exists(historyPath_));
        evaluate(QStringLiteral("2+2"));
        QVERIFY(!QFileInfo::exists(historyPath_));
        QCOMPARE(historyLines().size(), 2); // the list itself goes on

        restart();
        QVERIFY(historyLines().isEmpty());
        QVERIFY(!Form1->N8->isChecked());
        evaluate(QStringLiteral("3+3"));
        openHistoryMenu();
        historyCommand(Qt::Key_K);
        QVERIFY(Form1->N8->isChecked());
        QCOMPARE(contents(historyPath_), QByteArray("3+3=6\n"));
        evaluate(QStringLiteral("4+4"));
        QCOMPARE(contents(historyPath_), QByteArray("3+3=6\n4+4=8\n"));
        restart();
        QVERIFY(Form1->N8->isChecked());
        QCOMPARE(historyLines(), QStringList({"3+3=6", "4+4=8"}));
    }

    void clearing_all_is_put_back_also_after_a_restart() {
        evaluate(QStringLiteral("1+1"));
        evaluate(QStringLiteral("2+2"));
        openHistoryMenu();
        QVERIFY(!Form1->N10->isEnabled()); // nothing cleared yet
        historyCommand(Qt::Key_A);
        QVERIFY(historyLines().isEmpty());
        evaluate(QStringLiteral("3+3"));
        evaluate(QStringLiteral("1+1")); // calculated again since
        restart();
        QCOMPARE(historyLines(), QStringList({"3+3=6", "1+1=2"}));
        openHistoryMenu();
        QVERIFY(Form1->N10->isEnabled());
        historyCommand(Qt::Key_U);
        // The cleared lines come back in front, once each.
        const QStringList merged = {"2+2=4", "3+3=6", "1+1=2"};
        QCOMPARE(historyLines(), merged);
        QCOMPARE(contents(historyPath_), QByteArray("2+2=4\n3+3=6\n1+1=2\n"));
        openHistoryMenu();
        QVERIFY(!Form1->N10->isEnabled()); // put back once
        closeHistoryMenu();
        restart();
        QCOMPARE(historyLines(), merged);
        QVERIFY(openReports().isEmpty());
    }

    void giving_up_the_kept_history_is_put_back_after_a_restart() {
        evaluate(QStringLiteral("1+1"));
        evaluate(QStringLiteral("2+2"));
        openHistoryMenu();
        historyCommand(Qt::Key_K);
        QVERIFY(!QFileInfo::exists(historyPath_));
        restart();
        QVERIFY(historyLines().isEmpty());
        openHistoryMenu();
        QVERIFY(Form1->N10->isEnabled());
        historyCommand(Qt::Key_U);
        QCOMPARE(historyLines(), QStringList({"1+1=2", "2+2=4"}));
        QVERIFY(!QFileInfo::exists(historyPath_)); // still not kept
        // Kept again: the lines put back are kept with the rest.
        openHistoryMenu();
        historyCommand(Qt::Key_K);
        evaluate(QStringLiteral("3+3"));
        restart();
        QCOMPARE(historyLines(), QStringList({"1+1=2", "2+2=4", "3+3=6"}));
    }

    void the_newest_line_is_in_view_at_start() {
        tearDownWindows();
        QByteArray lines;
        for (int i = 1; i <= 40; ++i) {
            lines += QByteArray::number(i) + "*11=" + QByteArray::number(i * 11) + "\n";
        }
        writeBytes(historyPath_, lines);
        startSession();
        const auto* list = form1().LB_histry;
        QCOMPARE(list->count(), 40);
        const auto inView = [&](int row) {
            const QRect line = lineRect(list, row);
            return list->viewport()->rect().contains(QRect(0, line.top(), 1, line.height()));
        };
        QVERIFY(inView(39));
        QVERIFY(!inView(0));
    }

    void an_export_onto_the_kept_file_waits_for_the_window_writing_it() {
        evaluate(QStringLiteral("2*3"));
        writeBytes(historyPath_, contents(historyPath_) + "9*9=81\n"); // another window's line
        engcalc::KeptFileLock writing(historyPath_);                   // while it writes
        QVERIFY(writing.lock());
        // The file dialog asks before it replaces a file: yes.
        QTimer confirm;
        connect(&confirm, &QTimer::timeout, this, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (box && box->isVisible() && box->button(QMessageBox::Yes)) {
                    box->button(QMessageBox::Yes)->click();
                }
            }
        });
        confirm.start(20);
        QElapsedTimer took;
        took.start();
        exportHistoryTo(historyPath_);
        confirm.stop();
        const QString report = takeReport();
        QVERIFY2(report.contains(QStringLiteral("无法导出计算记录")), qPrintable(report));
        QVERIFY(took.elapsed() < engcalc::K_history_lock_wait_ms + 3000);
        QCOMPARE(contents(historyPath_), QByteArray("2*3=6\n9*9=81\n"));
    }

    void a_damaged_history_file_is_kept_and_told_once() {
        tearDownWindows();
        writeBytes(historyPath_, "1+1=2\n\xff\xfe\n2+2=4\n");
        startSession();
        const QString report = takeReport();
        QVERIFY2(report.contains(QStringLiteral("计算记录文件已损坏")), qPrintable(report));
        QCOMPARE(historyLines(), QStringList({"1+1=2", "2+2=4"}));
        const QStringList copies =
            QFileInfo(historyPath_)
                .dir()
                .entryList({QStringLiteral("history.txt.damaged-*")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(report.contains(copies.first()));
        restart();
        QVERIFY(openReports().isEmpty());
        QCOMPARE(historyLines(), QStringList({"1+1=2", "2+2=4"}));
    }

    void a_damaged_options_file_is_kept_and_told_once_data() {
        QTest::addColumn<bool>("directory");
        QTest::newRow("binary junk appended") << false;
        QTest::newRow("a directory in its place") << true;
    }

    void a_damaged_options_file_is_kept_and_told_once() {
        QFETCH(bool, directory);
        tearDownWindows();
        static constexpr char junk[] = "\x00\xff\xfe junk \x01\n";
        const QByteArray damaged =
            QByteArray("[options]\nRG_format=1\n") + QByteArray(junk, sizeof junk - 1);
        if (directory) {
            QFile::remove(settingsPath_);
            QVERIFY(QDir().mkpath(settingsPath_));
        } else {
            writeBytes(settingsPath_, damaged);
        }
        startSession();
        const QString report = takeReport();
        QVERIFY2(report.contains(QStringLiteral("选项文件已损坏")), qPrintable(report));
        const QStringList copies = QFileInfo(settingsPath_)
                                       .dir()
                                       .entryList({QStringLiteral("engcalc.conf.damaged-*")},
                                                  QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(copies.size(), 1);
        QVERIFY(report.contains(copies.first()));
        if (!directory) {
            QCOMPARE(contents(QFileInfo(settingsPath_).dir().filePath(copies.first())), damaged);
        }
        QCOMPARE(form1().RG_format->itemIndex(), directory ? 0 : 1); // what still read is kept
        chooseRadio(form1().RG_angle, 1);
        restart();
        QVERIFY(openReports().isEmpty());
        QCOMPARE(form1().RG_format->itemIndex(), directory ? 0 : 1);
        QCOMPARE(form1().RG_angle->itemIndex(), 1);
    }

    void an_unwritable_data_directory_gives_one_message() {
        tearDownWindows();
        // A file where the directory should be stops every user, root too.
        writeBytes(dir_->filePath(QStringLiteral("data")), "not a directory");
        startSession();
        evaluate(QStringLiteral("1+1"));
        QApplication::processEvents();
        const QString report = takeReport();
        QVERIFY2(report.contains(QStringLiteral("计算记录只保留在窗口中")), qPrintable(report));
        evaluate(QStringLiteral("2+2"));
        QApplication::processEvents();
        QVERIFY(openReports().isEmpty());
        QCOMPARE(historyLines(), QStringList({"1+1=2", "2+2=4"}));
    }

    void the_history_copies_its_selected_line() {
        openHistoryMenu();
        QVERIFY(!form1().N6->isEnabled());
        QVERIFY(!form1().N7->isEnabled()); // nothing to export
        closeHistoryMenu();
        evaluate(QStringLiteral("2*3"));
        evaluate(QStringLiteral("1+1"));
        openHistoryMenu();
        QVERIFY(!form1().N6->isEnabled()); // no line selected
        QVERIFY(form1().N7->isEnabled());
        closeHistoryMenu();

        clickLine(form1().LB_histry, 0);
        QTest::keyClick(form1().LB_histry, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("2*3=6"));
        clickLine(form1().LB_histry, 1);
        openHistoryMenu();
        QVERIFY(form1().N6->isEnabled());
        historyCommand(Qt::Key_C);
        QCOMPARE(clipboard(), QStringLiteral("1+1=2"));
    }

    void the_result_field_copies_its_text() {
        QMenu* menu = form1().PopMenu_ans;
        menuCommand(openMenu(form1().Edit_ans, menu, {5, 5}), Qt::Key_C);
        QVERIFY(!form1().N9->isEnabled()); // nothing shown yet
        evaluate(QStringLiteral("1/4"));
        // A click leaves nothing selected; the copy keys still copy what the field shows.
        QApplication::clipboard()->clear();
        click(form1().Edit_ans);
        QVERIFY(!form1().Edit_ans->hasSelectedText());
        QTest::keyClick(form1().Edit_ans, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("0.25"));
        select(form1().Edit_ans, 1, 2);
        QTest::keyClick(form1().Edit_ans, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral(".2"));
        QApplication::clipboard()->clear();
        menuCommand(openMenu(form1().Edit_ans, menu, {5, 5}), Qt::Key_C);
        QCOMPARE(clipboard(), QStringLiteral(".2"));
        evaluate(QStringLiteral("2^10"));
        menuCommand(openMenu(form1().Edit_ans, menu, {5, 5}), Qt::Key_C);
        QCOMPARE(clipboard(), QStringLiteral("1024"));
    }

    void the_history_exports_to_a_text_file() {
        evaluate(QStringLiteral("2*3"));
        evaluate(QStringLiteral("sqrt(2)"));
        const QString path = dir_->filePath(QStringLiteral("记录.txt"));
        exportHistoryTo(path);
        QCOMPARE(contents(path), QByteArray("2*3=6\nsqrt(2)=1.4142135623731\n"));
        QVERIFY(openReports().isEmpty());
    }

    void an_export_that_cannot_be_written_is_reported() {
        evaluate(QStringLiteral("2*3"));
        writeBytes(dir_->filePath(QStringLiteral("plain")), "a file");
        exportHistoryTo(dir_->filePath(QStringLiteral("plain/out.txt")));
        const QString report = takeReport();
        QVERIFY2(report.contains(QStringLiteral("无法导出计算记录")), qPrintable(report));
        QCOMPARE(historyLines(), QStringList({"2*3=6"}));
    }

    // Each line exports with what it was computed with, also after a restart; a line kept by
    // version 1.0.0 has nothing of it. The text export stays the lines alone.
    void the_history_exports_as_csv_with_what_each_line_was_computed_with() {
        tearDownWindows();
        writeBytes(historyPath_, "sin(45)=0.707106781186548\n");
        startSession();
        evaluate(QStringLiteral("sin(30)"));
        chooseRadio(form1().RG_angle, 1);
        evaluate(QStringLiteral("sin(30)"));
        type(form1().Edit_x, QStringLiteral("3"));
        type(form1().Edit_y, QStringLiteral("4"));
        evaluate(QStringLiteral("x*y"));
        type(form1().Edit_x, QStringLiteral("2"));
        type(form1().Edit_y, QStringLiteral("6"));
        evaluate(QStringLiteral("x*y")); // the same line: the first one and its x and y stay
        evaluate(QStringLiteral("1,000+y"));
        const QStringList shown = historyLines();
        QCOMPARE(shown.size(), 5);
        const auto result = [&](int row) { return shown[row].section(QLatin1Char('='), 1); };
        const QByteArray csv = QStringLiteral("\uFEFF表达式,结果,角度单位,x,y\r\n"
                                              "sin(45),%1,,,\r\n"
                                              "sin(30),%2,Deg,,\r\n"
                                              "sin(30),%3,Rad,,\r\n"
                                              "x*y,%4,,3,4\r\n"
                                              "\"1,000+y\",%5,,,6\r\n")
                                   .arg(result(0), result(1), result(2), result(3), result(4))
                                   .toUtf8();
        QCOMPARE(result(1), QStringLiteral("0.5"));
        QVERIFY(result(1) != result(2));

        const QString asCsv = dir_->filePath(QStringLiteral("记录.csv"));
        exportHistoryTo(asCsv);
        QCOMPARE(contents(asCsv), csv);
        const QString asText = dir_->filePath(QStringLiteral("记录.txt"));
        exportHistoryTo(asText);
        QCOMPARE(contents(asText), (shown.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        // The kind chosen in the dialog gives a name without a suffix its own.
        exportHistoryTo(dir_->filePath(QStringLiteral("表")), 1);
        QCOMPARE(contents(dir_->filePath(QStringLiteral("表.csv"))), csv);

        restart();
        QCOMPARE(historyLines(), shown);
        const QString again = dir_->filePath(QStringLiteral("again.csv"));
        exportHistoryTo(again);
        QCOMPARE(contents(again), csv);
        QVERIFY(openReports().isEmpty());
    }

    void an_export_onto_a_full_disk_keeps_what_was_there_and_says_why_data() {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("a new file") << false;
        QTest::newRow("an existing file, the replace confirmed") << true;
    }

    void an_export_onto_a_full_disk_keeps_what_was_there_and_says_why() {
        QFETCH(bool, replacing);
        const FullFileSystem disk(dir_->filePath(QStringLiteral("small")));
        if (!disk.mounted()) {
            QSKIP(qPrintable(disk.why()));
        }
        evaluate(QStringLiteral("2*3"));
        evaluate(QStringLiteral("sqrt(2)"));
        const QString path = dir_->filePath(QStringLiteral("small/记录.txt"));
        if (replacing) {
            writeBytes(path, "OLD CONTENT");
        }
        QVERIFY(disk.fill());
        exportHistoryTo(path);
        const QString report = takeReport();
        QVERIFY2(report.contains(QStringLiteral("无法导出计算记录到 %1（设备上没有剩余空间）。")
                                     .arg(QDir::toNativeSeparators(path))),
                 qPrintable(report));
        QVERIFY2(report.endsWith(replacing ? QStringLiteral("原有的同名文件保持不变。")
                                           : QStringLiteral("没有建立该文件。")),
                 qPrintable(report));
        if (replacing) {
            QCOMPARE(contents(path), QByteArray("OLD CONTENT"));
            QCOMPARE(disk.files(), QStringList{QStringLiteral("记录.txt")});
        } else {
            QCOMPARE(disk.files(), QStringList());
        }
        disk.free();
        exportHistoryTo(path);
        QVERIFY(openReports().isEmpty());
        QCOMPARE(contents(path), QByteArray("2*3=6\nsqrt(2)=1.4142135623731\n"));
    }

    // Not damaged, only not the user's to read: the file stays as it is, nothing is written
    // in its place, and the history of the session is kept only in the window.
    void a_history_file_the_user_may_not_read_stays_as_it_is() {
        evaluate(QStringLiteral("1+1"));
        tearDownWindows();
        const QByteArray before = contents(historyPath_);
        const bool locked = QFile::setPermissions(historyPath_, {});
        {
            const WithoutPermissionOverride asAUser; // root would read it all the same
            startSession();
        }
        QVERIFY(locked);
        const QString report = takeReport();
        QVERIFY2(report.contains(QStringLiteral("没有读取计算记录文件 %1 的权限")
                                     .arg(QDir::toNativeSeparators(historyPath_))),
                 qPrintable(report));
        QVERIFY(historyLines().isEmpty());
        evaluate(QStringLiteral("2+2"));
        openHistoryMenu();
        historyCommand(Qt::Key_A);
        QVERIFY(openReports().isEmpty());
        QVERIFY(QFile::setPermissions(historyPath_, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(contents(historyPath_), before);
        QVERIFY(damagedCopies(historyPath_).isEmpty());
        restart();
        QCOMPARE(historyLines(), QStringList{QStringLiteral("1+1=2")});
        QVERIFY(openReports().isEmpty());
    }

    // A pipe where the options file should be: the start sets it aside without opening it,
    // where opening it would wait for a writer for ever.
    void a_pipe_in_place_of_the_options_file_does_not_stop_the_start() {
        // The program on files of its own, beside the session of this test.
        const QString settings =
            dir_->filePath(QStringLiteral("program/config/engcalc/engcalc.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
        QCOMPARE(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("program/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"),
                   dir_->filePath(QStringLiteral("program/config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ENGCALC_PROGRAM));
        QTRY_VERIFY_WITH_TIMEOUT(damagedCopies(settings).size() == 1, 20000);
        QTest::qWait(200);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
        // The pipe itself kept aside, untouched, and nothing but a file in its place.
        struct stat kept {};
        const QString copy = QFileInfo(settings).dir().filePath(damagedCopies(settings).first());
        QCOMPARE(lstat(QFile::encodeName(copy).constData(), &kept), 0);
        QVERIFY(S_ISFIFO(kept.st_mode));
        QVERIFY(!QFileInfo::exists(settings) || QFileInfo(settings).isFile());
    }

    void the_property_list_copies_label_and_value() {
        defineSection(1, 0);
        QMenu* menu = form3().PopMenu_dat;
        QWidget* lines = form3().LB_dat->viewport();
        const auto lineAt = [&](int row) { return lineRect(form3().LB_dat, row).center(); };
        menuCommand(openMenu(lines, menu, lineAt(1)), Qt::Key_C); // the empty line
        QVERIFY(!form3().N_copy->isEnabled());
        QVERIFY(form3().N_copy_all->isEnabled());
        clickLine(form3().LB_dat, 0);
        QTest::keyClick(form3().LB_dat, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("截面积_(mm^2)\t1.1619967E+02"));
        QApplication::clipboard()->clear();
        menuCommand(openMenu(lines, menu, lineAt(2)), Qt::Key_C);
        const QStringList second = dialogLines().at(2).split(QStringLiteral("："));
        QCOMPARE(clipboard(), second[0].trimmed() + QLatin1Char('\t') + second[1]);

        menuCommand(openMenu(lines, menu, lineAt(0)), Qt::Key_A);
        const QStringList rows = clipboard().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The section first, then every property line.
        QCOMPARE(rows.size(), 1 + (form3().LB_dat->model()->rowCount() + 1) / 2);
        QCOMPARE(rows.first(), form1().CB_type->currentText() + QLatin1Char('\t') +
                                   form1().CB_spec->currentText());
        QCOMPARE(rows[1], QStringLiteral("截面积_(mm^2)\t1.1619967E+02"));
        for (const QString& row : rows) {
            QCOMPARE(row.count(QLatin1Char('\t')), 1);
        }
        // The insert button works as before.
        type(form1().Edit_exp, QStringLiteral("2*"));
        clickLine(form3().LB_dat, 0);
        click(form3().B_ins);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*1.1619967E+02"));

        // An empty list offers nothing.
        defineSection(0, 0);
        menuCommand(openMenu(lines, menu, {5, 5}), Qt::Key_A);
        QVERIFY(!form3().N_copy->isEnabled());
        QVERIFY(!form3().N_copy_all->isEnabled());
    }

    void writes_screenshots_of_the_new_menus() {
        const QString dir = QStringLiteral(ENGCALC_SCREENSHOT_DIR);
        // The window with its open menu painted over it where the menu stands; its commands
        // drawn there, and the chosen line (`chosen`, in the list's viewport) in the selection
        // colour.
        const auto shot = [&](QWidget* window, QMenu* menu, const QString& name,
                              QAbstractItemView* list = nullptr, QRect chosen = {}) {
            QVERIFY(menu && menu->isVisible());
            QPixmap image = window->grab();
            QPainter painter(&image);
            const QPoint menuAt = menu->pos() - window->mapToGlobal(QPoint(0, 0));
            painter.drawPixmap(menuAt, menu->grab());
            painter.end();
            QVERIFY(image.save(dir + QLatin1Char('/') + name));
            const QImage drawn = image.toImage().scaled(window->size());
            QCOMPARE(picture::blankIn(drawn, QRect(menuAt, menu->size())), QString());
            if (list) {
                const QRect line = chosen.translated(list->viewport()->mapTo(window, QPoint()));
                QCOMPARE(picture::lacksColour(drawn, line.intersected(window->rect()),
                                              list->palette().color(QPalette::Highlight)),
                         QString());
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        };
        evaluate(QStringLiteral("2*3"));
        evaluate(QStringLiteral("sqrt(2)"));
        const QPalette light = QApplication::palette();
        const QPalette dark = gnomeDarkPalette();
        for (const bool isDark : {false, true}) {
            QApplication::setPalette(isDark ? dark : light);
            QApplication::processEvents();
            const QString suffix = isDark ? QStringLiteral("_dark.png") : QStringLiteral(".png");
            clickLine(form1().LB_histry, 1);
            const QRect line = lineRect(form1().LB_histry, 1);
            GESTURE(shot(Form1,
                         openMenu(form1().LB_histry->viewport(), form1().PopMenu, line.center()),
                         QStringLiteral("history_menu") + suffix, form1().LB_histry, line));
            GESTURE(shot(Form1, openMenu(form1().Edit_ans, form1().PopMenu_ans, {20, 10}),
                         QStringLiteral("result_menu") + suffix));
            defineSection(1, 0);
            clickLine(form3().LB_dat, 0);
            const QRect first = lineRect(form3().LB_dat, 0);
            GESTURE(shot(Form3,
                         openMenu(form3().LB_dat->viewport(), form3().PopMenu_dat, first.center()),
                         QStringLiteral("property_menu") + suffix, form3().LB_dat, first));
            click(form3().B_close);
        }
        // After a clear the menu offers the cleared lines back.
        openHistoryMenu();
        historyCommand(Qt::Key_A);
        for (const bool isDark : {false, true}) {
            QApplication::setPalette(isDark ? dark : light);
            QApplication::processEvents();
            const QString suffix = isDark ? QStringLiteral("_dark.png") : QStringLiteral(".png");
            GESTURE(shot(Form1, openMenu(form1().LB_histry->viewport(), form1().PopMenu, {20, 20}),
                         QStringLiteral("history_menu_cleared") + suffix));
        }
        QApplication::setPalette(light);
    }

    void the_widest_restored_line_is_measured_exactly_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("lines");
        QStringList many;
        for (int i = 0; i < 3000; ++i) {
            many << QStringLiteral("sqrt(%1)*(1+%1/7)=%2").arg(i).arg(i * 0.123456789, 0, 'g', 15);
        }
        // Pairs that kern in Latin faces, and Chinese beside ASCII.
        const QStringList kerned = {QStringLiteral("AVAVAVAVAV=1"), QStringLiteral("WWWWWWWWWWW=1"),
                                    QStringLiteral("To.Yo.Te=1"), QStringLiteral("截面积*2=232.4"),
                                    QStringLiteral("1111111111111=1")};
        QTest::newRow("history font, many lines") << QStringLiteral("宋体") << many;
        QTest::newRow("history font, kerning pairs") << QStringLiteral("宋体") << kerned;
        QTest::newRow("kerning Latin face") << QStringLiteral("Liberation Serif") << kerned;
        QTest::newRow("kerning sans face") << QStringLiteral("DejaVu Sans") << kerned + many;
    }

    void the_widest_restored_line_is_measured_exactly() {
        QFETCH(QString, family);
        QFETCH(QStringList, lines);
        QFont font(family);
        font.setPointSize(16);
        const QFontMetrics metrics(font, form1().LB_histry);
        int widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        QCOMPARE(engcalc::widestLineWidth(font, form1().LB_histry, lines), widest);
    }

    void the_no_state_option_reads_and_writes_nothing() {
        QProcess help;
        help.start(QStringLiteral(ENGCALC_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(10000));
        QVERIFY(help.readAllStandardOutput().contains("--no-state"));

        // The program with its files in the temporary directory; a damaged history file shows
        // whether it was read: reading it sets it aside.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QByteArray damaged("1+1=2\n\xff\n");
        QDir data(QFileInfo(historyPath_).path());
        const auto copies = [&] {
            return data.entryList({QStringLiteral("history.txt.damaged-*")}, QDir::Files);
        };
        // Runs the program until it has read the file (waitMs 0) or for waitMs; `took` is how
        // long that was.
        const auto run = [&](const QStringList& arguments, int waitMs, int& took) {
            writeBytes(historyPath_, damaged);
            QProcess program;
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(ENGCALC_PROGRAM), arguments);
            QElapsedTimer started;
            started.start();
            if (waitMs == 0) {
                QTRY_VERIFY_WITH_TIMEOUT(!copies().isEmpty(), 20000);
            } else {
                QTest::qWait(waitMs);
            }
            QCOMPARE(program.state(), QProcess::Running);
            program.kill();
            program.waitForFinished();
            took = int(started.elapsed());
        };
        int tookToRead = 0;
        run({}, 0, tookToRead);
        for (const QString& copy : copies()) {
            QVERIFY(data.remove(copy));
        }
        QFile::remove(settingsPath_);
        int tookWithout = 0;
        run({QStringLiteral("--no-state")}, 2 * tookToRead + 500, tookWithout);
        QVERIFY(copies().isEmpty());
        QCOMPARE(contents(historyPath_), damaged);
        QVERIFY(!QFileInfo::exists(settingsPath_));
    }
};

QTEST_MAIN(KeptStateTest)
#include "kept_state_test.moc"
