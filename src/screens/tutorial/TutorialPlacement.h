#pragma once

#include <QByteArray>
#include <QString>

// Where the tutorial window stands and how large it is, kept between runs in a six-line text file.
class TutorialPlacement {
public:
    int top = 200;
    int left = 300;
    int height = 272;
    int width = 513;

    // Reads the file; a missing file is created with the defaults, which are then the result. A key the file
    // lacks keeps its default. Throws PlacementValueError for a number that does not convert and
    // PlacementFileError when the file cannot be read or created.
    static TutorialPlacement read(const QString& localPath);

    // Creates the file anew with the title, the underline and the four values; throws PlacementFileError.
    void write(const QString& localPath) const;

    static QString defaultWindowsPath();
    static QString localPath();

private:
    void takeLine(const QByteArray& line);
    QByteArray fileContent() const;
};
