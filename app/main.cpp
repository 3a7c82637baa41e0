// The calculator program: the main window first, the section dialog hidden, the event loop.

#include <QApplication>
#include <QIcon>
#include <exception>

#include "error_report.h"
#include "fonts.h"
#include "tform1.h"
#include "tform3.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources); // the icon lives in the ui library's resources
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/engcalc/engcalc.svg")));
    engcalc::InstallFontSubstitutions();
    // Every handler reports its own failures; this catches what fails while the windows are
    // built, and the program still ends normally.
    try {
        Form1 = new TForm1;
        Form3 = new TForm3;
        Form3->hide();
        // Closing the main window ends the program even while the dialog is open.
        Form3->setAttribute(Qt::WA_QuitOnClose, false);
        Form1->show();
        QApplication::exec();
    } catch (const std::exception& e) {
        engcalc::ShowErrorReportAndWait(QString::fromUtf8(e.what()));
    } catch (...) {
        engcalc::ShowErrorReportAndWait(QString());
    }
    delete Form3;
    delete Form1;
    return 0;
}
