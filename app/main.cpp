// The calculator program: the main window first, the section dialog hidden, the event loop.

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QIcon>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "error_report.h"
#include "first_frame.h"
#include "fontconfig_preload.h"
#include "fonts.h"
#include "history_store.h"
#include "option_store.h"
#include "qt_translations.h"
#include "session_keeper.h"
#include "start.h"
#include "tform1.h"
#include "tform3.h"
#include "window_manager_close.h"

namespace {

// The options QApplication and the X11 platform take out of the arguments themselves.
bool onlyQtOptionsUnknown(const QCommandLineParser& parser) {
    static const QStringList qtOptions = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("reverse"),
        QStringLiteral("session"),         QStringLiteral("style"),
        QStringLiteral("stylesheet"),      QStringLiteral("widgetcount"),
        QStringLiteral("display"),         QStringLiteral("name"),
        QStringLiteral("title"),           QStringLiteral("geometry"),
        QStringLiteral("visual"),          QStringLiteral("nograb"),
        QStringLiteral("dograb"),          QStringLiteral("sync"),
    };
    const QStringList unknown = parser.unknownOptionNames();
    return !unknown.isEmpty() &&
           std::all_of(unknown.begin(), unknown.end(),
                       [](const QString& name) { return qtOptions.contains(name); });
}

// Closing the main window ends the program, also while a message over it is still open: the
// message would otherwise hold the event loop with no window left to close.
class EndWithMainWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            QCoreApplication::exit(0);
        }
        return false;
    }
};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("engcalc"));
    QApplication::setApplicationVersion(QStringLiteral(ENGCALC_VERSION));
    // The id of the desktop entry and the AppStream metainfo.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.engcalc.engcalc"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("工程计算器: expressions, steel section properties, formula templates, the "
                       "section table 型钢表, beam sizing 梁选型, column sizing 柱选型 and formula "
                       "forms 代入数值"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption noStateOption(
        QStringLiteral("no-state"),
        QStringLiteral("Start as on the first start; read and write no history and no settings."));
    parser.addOption(noStateOption);

    // --help, --version and a wrong option answer in a terminal without a display: they are
    // seen before the window system is opened. Qt's own options ("-platform offscreen",
    // "-style fusion") are taken out of the arguments only by QApplication; they are the
    // options this parser does not know yet.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (parser.parse(arguments)) {
        if (parser.isSet(helpOption) || parser.isSet(versionOption)) {
            QCoreApplication core(argc, argv);
            parser.process(core); // prints and ends the program
        }
    } else if (!onlyQtOptionsUnknown(parser)) {
        std::fprintf(stderr, "engcalc: %s\nTry 'engcalc --help' for more information.\n",
                     parser.errorText().toLocal8Bit().constData());
        return 1;
    }

    // Without a window system QApplication would abort with a note about reinstalling.
    std::vector<std::string> rawArguments(argv, argv + argc);
    if (engcalc::graphicalSessionMissing(rawArguments,
                                         {environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                                          environment("WAYLAND_DISPLAY")})) {
        std::fputs(engcalc::K_no_graphical_session, stderr);
        return 1;
    }

    engcalc::FontconfigPreload fontconfig;
    QApplication app(argc, argv);
    fontconfig.wait();
    parser.process(app);        // an unknown option ends the program with a message
    Q_INIT_RESOURCE(resources); // the icon lives in the ui library's resources
    // Drawing the icon from its SVG at four sizes would hold the window back; it is given to
    // the windows right after the main window's first frame.
    const auto setIcon = [] {
        if (QApplication::windowIcon().isNull()) {
            QApplication::setWindowIcon(QIcon(QStringLiteral(":/engcalc/engcalc.svg")));
        }
    };
    engcalc::InstallFontSubstitutions();
    engcalc::InstallQtTranslations();
    // Every handler reports its own failures; this catches what fails while the windows are
    // built, shows it and ends the program with a failure status.
    const int status = engcalc::runStart(
        [&] {
            Form1 = new TForm1;
            engcalc::SessionKeeper* keeper = nullptr;
            if (!parser.isSet(noStateOption)) {
                // Owned by the main window; follows both windows from here on.
                keeper = new engcalc::SessionKeeper(engcalc::defaultHistoryFilePath(),
                                                    engcalc::defaultSettingsFilePath(), Form1);
                // What the files hold never stops the start: a failure is reported and the
                // window opens with what was restored until then.
                engcalc::runGuarded(Form1, [keeper] { keeper->restore(); });
            }
            Form1->installEventFilter(new EndWithMainWindow(Form1));
            // Also the window manager's close, which a message or a file dialog would block.
            engcalc::closeAlsoUnderModalWindows(Form1);
            Form1->show();
            // The section dialog, hidden until it is asked for, is built right after the main
            // window's first frame (or at once when 查看 is clicked before), and taken to its
            // kept place then.
            engcalc::AfterFirstFrame(Form1, [setIcon, keeper] {
                setIcon();
                engcalc::runGuarded(Form1, [keeper] {
                    Form3 = new TForm3;
                    Form3->hide();
                    // Closing the main window ends the program even while the dialog is open.
                    Form3->setAttribute(Qt::WA_QuitOnClose, false);
                    if (keeper) {
                        keeper->followSectionDialog(Form3);
                    }
                });
            });
            return QApplication::exec();
        },
        [&](const std::string& message) {
            setIcon();
            engcalc::ShowErrorReportAndWait(QString::fromStdString(message));
        });
    delete Form3;
    delete Form1;
    return status;
}
