#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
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

    // The smallest outer size the window is given, so that its title, some text and the page buttons show.
    static constexpr int MinimumWidth = 200;
    static constexpr int MinimumHeight = 160;
    // How much of the window, from its top left, must lie on a screen for the title bar to be taken.
    static constexpr int VisiblePart = 100;
    // The placement as it is when the window can be reached on the screen area it overlaps most (else the
    // first): its size fits and enough of its title bar lies on the area. Otherwise it is moved and sized as
    // little as needed for the whole window to lie on that area, at least the smallest size. No area leaves it
    // as it is.
    TutorialPlacement reachableOn(const QList<QRect>& areas) const;

    static QString defaultWindowsPath();
    static QString localPath();

private:
    bool isReachableOn(const QRect& area) const;
    void takeLine(const QByteArray& line);
    QByteArray fileContent() const;
};
