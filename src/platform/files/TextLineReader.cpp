/*
 * Splits a QIODevice's bytes into lines, reading one byte at a time so the device is left exactly
 * after each line break. next collects bytes until a break or the end; after a CR it peeks to take
 * a following LF into the same break. A read error sets failed_, after which every call to next
 * returns nothing.
 */
#include "platform/files/TextLineReader.h"

#include <QIODevice>

TextLineReader::TextLineReader(QIODevice& device) : device_(device) {}

std::optional<QByteArray> TextLineReader::next() {
    if (failed_)
        return std::nullopt;
    QByteArray line;
    bool anyByte = false;
    char byte = 0;
    for (;;) {
        switch (readByte(byte)) {
        case ByteRead::Error:
            // Bytes already collected for this line are dropped on an error.
            return std::nullopt;
        case ByteRead::End:
            // Example: "a\r\nb\rc" gives "a", "b", "c", then nothing; a lone "\n" gives one empty
            // line, since anyByte is set.
            return anyByte ? std::optional(line) : std::nullopt;
        case ByteRead::Byte:
            break;
        }
        anyByte = true;
        if (byte == '\n')
            return line;
        if (byte == '\r') {
            skipLineFeedAfterCarriageReturn();
            return line;
        }
        line.append(byte);
    }
}

QString TextLineReader::errorString() const {
    return failed_ ? device_.errorString() : QString();
}

TextLineReader::ByteRead TextLineReader::readByte(char& byte) {
    const qint64 count = device_.read(&byte, 1);
    if (count < 0) {
        failed_ = true;
        return ByteRead::Error;
    }
    return count == 0 ? ByteRead::End : ByteRead::Byte;
}

void TextLineReader::skipLineFeedAfterCarriageReturn() {
    char following = 0;
    const qint64 count = device_.peek(&following, 1);
    // A failed peek still lets the line just read be returned; only the next call sees the
    // failure.
    if (count < 0)
        failed_ = true;
    else if (count == 1 && following == '\n')
        device_.skip(1);
}
