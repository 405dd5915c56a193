/*
 * Prepares a full program start on temporary databases. The constructor points the drive root at a
 * temporary folder, installs fresh message and dialog recorders, resets the suite settings, copies
 * the main and tutorial databases and opens its own attachment. Seeding must come before
 * createObjects, and startLoggedIn runs the steps in the order a session needs. The destructor
 * closes the form before destroying the start-up and the attachment.
 */
#include "ScreenFixture.h"

#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "app/Startup.h"
#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/text/AsciiCase.h"
#include "platform/ui/DocumentDialogsAnswers.h"
#include "screens/tutorial/UnitDOC.h"
#include "session/AccessMark.h"
#include "session/EncodeCredential.h"
#include "settings/SuiteSettings.h"

#include <QDir>
#include <QFrame>
#include <QLineEdit>

ScreenFixture::ScreenFixture() {
    // Set first, pointing QUINTARA_DRIVE_ROOT at the same temporary folder that
    // tutorialAtDriveRoot fills below.
    qputenv("QUINTARA_DRIVE_ROOT", root_.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    messages_ = &MessageRecorder::installNew();
    dialogs_ = &DocumentDialogsAnswers::installNew();
    SuiteSettings::instance().reset();
    mainPath_ = TestDatabases::freshCopy(QStringLiteral("main"), root_.path());
    TestDatabases::tutorialAtDriveRoot(root_.path());
    server_ = TestConnection::to(mainPath_);
}

ScreenFixture::~ScreenFixture() {
    // The form exists only after createObjects, so it is closed only when the start-up was made.
    if (startup_)
        form().close();
    startup_.reset();
    server_.reset();
}

TFormCadCaps& ScreenFixture::form() const {
    return *FormCadCaps;
}

void ScreenFixture::seedDollarRate(const Decimal& rate) {
    Rows::insert(*server_, "COTDOLAR", {"COTDOLAR"}, {rate});
}

void ScreenFixture::seedUser(const QByteArray& name, const QByteArray& password, bool withWorkstation) {
    const QByteArray upper = AsciiCase::upper(name);
    // The access value is "1" followed by the mark computed from the upper-case name.
    const QByteArray access = QByteArray("1") + AccessMark::forName(upper);
    Rows::insert(*server_, "USUARIOS", {"USUARIO", "SENHA", "ACESSO"},
                 {EncodeCredential(upper), EncodeCredential(AsciiCase::upper(password)), access});
    if (withWorkstation)
        Rows::insert(*server_, "ESTACOES", {"ESTACAO", "DATBASNAM", "USUARIO"},
                     {QByteArray::number(qHash(upper) % 1000), QByteArray("QUINTARA01"), upper});
}

void ScreenFixture::seedComponent(const QByteArray& code, const QByteArray& name, const QByteArray& group) {
    Rows::component(*server_, code, name, group);
}

void ScreenFixture::createObjects() {
    Startup::Seam seam;
    seam.screenCreate = [](TFormCadCaps& form) { form.resize(800, 600); };
    // Both data modules are pointed at the fresh main copy as soon as each is created.
    seam.dataModuleCreated = [this](TDM& dm) { dm.sqlcon1.setParam(QStringLiteral("Database"), mainPath_); };
    seam.dataModule2Created = [this](TDM2& dm2) { dm2.SQLConnection1.setParam(QStringLiteral("Database"), mainPath_); };
    startup_ = std::make_unique<Startup>(std::move(seam));
    QVERIFY(startup_->createObjects());
}

void ScreenFixture::showAndActivate() {
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    // Also ends the wait when the form has closed itself, so a start-up that closes the window
    // fails fast instead of waiting for a panel.
    QTRY_VERIFY(form().PainelLogin->isVisible() || !form().isVisible());
}

void ScreenFixture::typeLogin(const QByteArray& name, const QByteArray& password) {
    form().EditNome->setText(QString::fromLatin1(name));
    form().EditSenhaU->setText(QString::fromLatin1(password));
    QTest::keyClick(form().EditSenhaU, Qt::Key_Return);
}

void ScreenFixture::startLoggedIn() {
    seedDollarRate(Decimal{545, 2});
    seedUser("ANA", "123");
    createObjects();
    showAndActivate();
    typeLogin("ANA", "123");
    // The login counts as done once the panel hides.
    QTRY_VERIFY(!form().PainelLogin->isVisible());
}
