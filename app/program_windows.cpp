#include "program_windows.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "error_report.h"
#include "fonts.h"
#include "navigation.h"
#include "pictures.h"
#include "program_identity.h"
#include "main_window.h"
#include "splash_form.h"
#include "wiki_form.h"

namespace gravitaria {

TSplashForm* SplashForm = nullptr;
TSatelliteForm* SatelliteForm = nullptr;
TWikiForm* WikiForm = nullptr;

namespace {

// Owns one window and keeps its program-wide reference valid exactly as
// long as the window exists, also when a later window fails to build.
template <class Form>
class Registered {
public:
    explicit Registered(Form*& global) : global_(global), form_(std::make_unique<Form>()) {
        global_ = form_.get();
    }
    ~Registered() { global_ = nullptr; }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

private:
    Form*& global_;
    std::unique_ptr<Form> form_;
};

}  // namespace

// Members are built in declaration order and destroyed in reverse.
struct ProgramWindows::Holder {
    Registered<TSplashForm> splash{SplashForm};
    Registered<TSatelliteForm> satellite{SatelliteForm};
    Registered<TWikiForm> wiki{WikiForm};
};

void configureApplication(QApplication& app) {
    app.setApplicationName(kProgramName);
    app.setApplicationVersion(kProgramVersion);
    app.setOrganizationName(kMakerName);
    app.setWindowIcon(applicationIcon());
    app.setQuitOnLastWindowClosed(false);
    loadTahoma();
    // Qt's own texts (the file dialogs' buttons and captions) in the
    // user's language, French in class, when the system has them; without
    // them the dialogs stay in English and everything else is unchanged.
    static QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
}

ProgramWindows::ProgramWindows() : holder_(std::make_unique<Holder>()) {
    QObject::connect(SatelliteForm, &TSatelliteForm::startWindowAsked, SatelliteForm, &showStartWindow);
    QObject::connect(SatelliteForm, &TSatelliteForm::extractWindowAsked, SatelliteForm, &showExtractWindow);
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::start(const QString& lessonFile) {
    if (lessonFile.isEmpty()) {
        SplashForm->show();
        return;
    }
    showMainWindow();
    // A refused file is reported over the main window, which keeps the
    // Earth's defaults.
    runHandler([&] { SatelliteForm->openLessonFile(lessonFile); });
}

}  // namespace gravitaria
