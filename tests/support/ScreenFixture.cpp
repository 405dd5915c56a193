#include "ScreenFixture.h"

#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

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
    if (form_)
        form_->close();
    dm2_.reset();
    form2_.reset();
    dm_.reset();
    form_.reset();
    server_.reset();
}

void ScreenFixture::seedDollarRate(const Decimal& rate) {
    Rows::insert(*server_, "COTDOLAR", {"COTDOLAR"}, {rate});
}

void ScreenFixture::seedUser(const QByteArray& name, const QByteArray& password, bool withWorkstation) {
    const QByteArray upper = AsciiCase::upper(name);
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
    form_ = std::make_unique<TFormCadCaps>();
    FormCadCaps = form_.get();
    form_->resize(800, 600);
    dm_ = std::make_unique<TDM>();
    DM = dm_.get();
    dm_->sqlcon1.setParam(QStringLiteral("Database"), mainPath_);
    form_->bindDataSources();
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    dm2_ = std::make_unique<TDM2>();
    DM2 = dm2_.get();
    dm2_->SQLConnection1.setParam(QStringLiteral("Database"), mainPath_);
}

void ScreenFixture::showAndActivate() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTRY_VERIFY(form_->PainelLogin->isVisible() || !form_->isVisible());
}

void ScreenFixture::typeLogin(const QByteArray& name, const QByteArray& password) {
    form_->EditNome->setText(QString::fromLatin1(name));
    form_->EditSenhaU->setText(QString::fromLatin1(password));
    QTest::keyClick(form_->EditSenhaU, Qt::Key_Return);
}

void ScreenFixture::startLoggedIn() {
    seedDollarRate(Decimal{545, 2});
    seedUser("ANA", "123");
    createObjects();
    showAndActivate();
    typeLogin("ANA", "123");
    QTRY_VERIFY(!form_->PainelLogin->isVisible());
}
