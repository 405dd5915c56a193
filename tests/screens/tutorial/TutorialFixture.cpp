/*
 * Sets up each tutorial test: a temporary folder serves as drive root, the locale is Brazilian
 * Portuguese, messages go to a fresh recorder, and a tutorial database is made under the root. The
 * fixture keeps a direct connection to that database and installs its data module as the global
 * DM. seedPage and storedPages read and write the TUTORIAL table through that connection, beside
 * the window. open must come before window(), close() or the destructor, which closes the window
 * before releasing the data module and the connection.
 */
#include "TutorialFixture.h"

#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "data/udm.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageRecorder.h"
#include "screens/tutorial/HelpSubject.h"
#include "screens/tutorial/TutorialPlacement.h"
#include "screens/tutorial/UnitDOC.h"

#include <QDir>
#include <QFile>
#include <QtTest>

TutorialFixture::TutorialFixture() {
    // Points the drive root at the temporary folder, so the placement file resolves inside it and
    // goes away with the fixture.
    qputenv("QUINTARA_DRIVE_ROOT", root_.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    messages_ = &MessageRecorder::installNew();
    databasePath_ = TestDatabases::tutorialAtDriveRoot(root_.path());
    server_ = TestConnection::to(databasePath_);
    dm_ = std::make_unique<TDM>();
    // open() and the tests reach the data module through the global DM, so it must point at this
    // fixture's instance.
    DM = dm_.get();
}

TutorialFixture::~TutorialFixture() {
    // Closing first lets the window's closing code run while DM and the connection still exist;
    // the resets then go window, data module, connection.
    if (window_)
        window_->close();
    window_.reset();
    dm_.reset();
    server_.reset();
    // HelpSubject is global, so it is emptied for the next test.
    HelpSubject.clear();
}

void TutorialFixture::useDriveRootThatIsAFile() {
    const QString file = root_.filePath(QStringLiteral("not-a-folder"));
    QFile(file).open(QIODevice::WriteOnly);
    qputenv("QUINTARA_DRIVE_ROOT", file.toLocal8Bit());
    // Sets the database path explicitly, so the connection still finds the database after the
    // drive root moves; call before open.
    dm_->SQLConnection1.setParam(QStringLiteral("Database"), databasePath_);
}

QString TutorialFixture::placementPath() const {
    return TutorialPlacement::localPath();
}

QByteArray TutorialFixture::placementFile() const {
    QFile file(placementPath());
    // A marker instead of an empty array, so a missing file never compares equal to empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void TutorialFixture::writePlacementFile(const QByteArray& content) const {
    QFile file(placementPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TutorialFixture::seedPage(const QByteArray& subject, int page, const QByteArray& text) const {
    Rows::insert(*server_, "TUTORIAL", {"ASSUNTO", "PAGINA", "TEXTO"}, {subject, qint64(page), text});
}

QList<QByteArray> TutorialFixture::storedPages(const QByteArray& subject) const {
    return Rows::column(*server_,
                        "select PAGINA || ':' || coalesce(TEXTO, '') from TUTORIAL where ASSUNTO = ? order by PAGINA",
                        {subject});
}

TForm2& TutorialFixture::open(const QByteArray& subject) {
    HelpSubject = subject;
    window_ = std::make_unique<TForm2>();
    window_->beep = [this] { ++beeps; };
    window_->show();
    // QTRY macros return from the enclosing function on failure, so they run inside a void lambda;
    // the wait also ends when activation fails and an exception is recorded.
    [this] { QTRY_VERIFY(DM->Tutorial.isEditing() || !messages_->exceptions.isEmpty()); }();
    return *window_;
}

void TutorialFixture::close() {
    window_->close();
    QVERIFY(!window_->isVisible());
}
