#include "screens/tutorial/TutorialPlacement.h"

#include "platform/files/DrivePath.h"
#include "platform/files/FileErrorText.h"
#include "platform/files/TextLineReader.h"
#include "platform/text/InvalidIntegerMessage.h"
#include "screens/tutorial/PlacementFileError.h"
#include "screens/tutorial/PlacementValueError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

struct PlacementKey {
    const char* key;
    int TutorialPlacement::*value;
};

// In the order the file lists them. Each key is 23 characters; the 24th is a separator that is never read.
constexpr std::array<PlacementKey, 4> Keys = {{
    {"MARGEM SUPERIOR.......:", &TutorialPlacement::top},
    {"MARGEM ESQUERDA.......:", &TutorialPlacement::left},
    {"ALTURA................:", &TutorialPlacement::height},
    {"LARGURA...............:", &TutorialPlacement::width},
}};
constexpr qsizetype KeyLength = 23;
constexpr qsizetype ValueStart = 24;

constexpr char Title[] = "POSICAO E FORMATO DO TUTORIAL";
constexpr char Underline[] = "=============================";
constexpr char LineEnd[] = "\r\n";

// A decimal whole number with an optional sign, after optional leading blanks, and nothing after its digits.
std::optional<int> wholeNumberOf(QByteArrayView text) {
    while (text.startsWith(' '))
        text = text.sliced(1);
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;
    constexpr qint64 largestMagnitude = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (digit - '0');
        if (magnitude > largestMagnitude)
            return std::nullopt;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int convertedValue(const QByteArray& text) {
    const std::optional<int> value = wholeNumberOf(text);
    if (!value)
        throw PlacementValueError(InvalidIntegerMessage(text));
    return *value;
}

// At least three digits with leading zeros, the minus sign before them: -8 is "-008".
QByteArray threeDigits(int value) {
    const qint64 wide = value;
    const QByteArray digits = QByteArray::number(wide < 0 ? -wide : wide).rightJustified(3, '0');
    return wide < 0 ? '-' + digits : digits;
}

QString shownPath(const QString& localPath) {
    return QDir::toNativeSeparators(localPath);
}

PlacementFileError readFailure(const QString& localPath, const QString& reason) {
    return PlacementFileError(
        QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(shownPath(localPath), reason));
}

PlacementFileError writeFailure(const QString& localPath, const QString& reason) {
    return PlacementFileError(
        QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(shownPath(localPath), reason));
}

// Rectangles in 64 bits: stored values may be anywhere in the int range, and their sums beyond it.
struct Span {
    qint64 start;
    qint64 length;
};

qint64 overlap(Span a, Span b) {
    return std::max<qint64>(0, std::min(a.start + a.length, b.start + b.length) - std::max(a.start, b.start));
}

// The length at least the least and at most the room; the start moved so that the span lies inside the room.
Span fitted(Span span, Span room, qint64 least) {
    const qint64 length = std::min(std::max(span.length, least), room.length);
    const qint64 start = std::clamp(span.start, room.start, room.start + room.length - length);
    return {start, length};
}

} // namespace

TutorialPlacement TutorialPlacement::reachableOn(const QList<QRect>& areas) const {
    if (areas.isEmpty())
        return *this;
    const Span across{left, std::max<qint64>(width, MinimumWidth)};
    const Span down{top, std::max<qint64>(height, MinimumHeight)};
    const auto covered = [&](const QRect& area) {
        return overlap(across, {area.x(), area.width()}) * overlap(down, {area.y(), area.height()});
    };
    const QRect area = *std::max_element(areas.begin(), areas.end(),
                                         [&](const QRect& a, const QRect& b) { return covered(a) < covered(b); });
    if (isReachableOn(area))
        return *this;
    const Span x = fitted(across, {area.x(), area.width()}, MinimumWidth);
    const Span y = fitted(down, {area.y(), area.height()}, MinimumHeight);
    TutorialPlacement reachable;
    reachable.left = int(x.start);
    reachable.width = int(x.length);
    reachable.top = int(y.start);
    reachable.height = int(y.length);
    return reachable;
}

// Its size fits the area and the title bar lies on it, enough of it to be taken with the mouse.
bool TutorialPlacement::isReachableOn(const QRect& area) const {
    const qint64 areaRight = qint64(area.x()) + area.width();
    const qint64 areaBottom = qint64(area.y()) + area.height();
    return width >= MinimumWidth && width <= area.width() && height >= MinimumHeight && height <= area.height() &&
           top >= area.y() && top <= areaBottom - VisiblePart && left <= areaRight - VisiblePart &&
           qint64(left) + width >= qint64(area.x()) + VisiblePart;
}

TutorialPlacement TutorialPlacement::read(const QString& localPath) {
    TutorialPlacement placement;
    if (!QFileInfo::exists(localPath)) {
        placement.write(localPath);
        return placement;
    }
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw readFailure(localPath, FileErrorText::of(file));
    TextLineReader lines(file);
    while (const std::optional<QByteArray> line = lines.next())
        placement.takeLine(*line);
    if (lines.failed())
        throw readFailure(localPath, FileErrorText::of(file));
    return placement;
}

void TutorialPlacement::write(const QString& localPath) const {
    QFile file(localPath);
    const QByteArray content = fileContent();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size() ||
        !file.flush())
        throw writeFailure(localPath, FileErrorText::of(file));
}

QString TutorialPlacement::defaultWindowsPath() {
    return QStringLiteral("c:\\quintara\\Tutorial.ini");
}

QString TutorialPlacement::localPath() {
    return DrivePath::toLocal(defaultWindowsPath());
}

// A later line with the same key replaces the earlier value; lines of no key are ignored.
void TutorialPlacement::takeLine(const QByteArray& line) {
    const QByteArray key = line.left(KeyLength);
    for (const PlacementKey& placementKey : Keys) {
        if (key == placementKey.key)
            this->*placementKey.value = convertedValue(line.mid(ValueStart));
    }
}

QByteArray TutorialPlacement::fileContent() const {
    QByteArray content = QByteArray(Title) + LineEnd + Underline + LineEnd;
    for (const PlacementKey& placementKey : Keys)
        content += placementKey.key + QByteArray(" ") + threeDigits(this->*placementKey.value) + LineEnd;
    return content;
}
