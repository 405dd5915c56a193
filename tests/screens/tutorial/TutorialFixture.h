#pragma once

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <memory>

class Connection;
class MessageRecorder;
class TDM;
class TForm2;

// A tutorial window on a fresh tutorial database at its drive path, with a message recorder and the window's
// beeps counted. The placement file lies beside the database, as on a workstation.
class TutorialFixture {
public:
    TutorialFixture();
    ~TutorialFixture();

    // Moves the drive root to a path where no folder can be made; the database stays where it is.
    void useDriveRootThatIsAFile();

    QString placementPath() const;
    QByteArray placementFile() const;
    void writePlacementFile(const QByteArray& content) const;

    void seedPage(const QByteArray& subject, int page, const QByteArray& text) const;
    // The subject's stored pages as "number:text", in page order.
    QList<QByteArray> storedPages(const QByteArray& subject) const;

    // Sets the help subject, shows a fresh window and waits until its activation has run.
    TForm2& open(const QByteArray& subject);
    // Closes the window with its close box.
    void close();

    TForm2& window() const { return *window_; }
    MessageRecorder& messages() const { return *messages_; }
    int beeps = 0;

private:
    QTemporaryDir root_;
    QString databasePath_;
    MessageRecorder* messages_ = nullptr;
    std::unique_ptr<Connection> server_;
    std::unique_ptr<TDM> dm_;
    std::unique_ptr<TForm2> window_;
};
