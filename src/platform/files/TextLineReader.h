#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// Reads a text file line by line as raw bytes, the way the Windows text-file routines do: a line ends at
// CR LF, CR or LF, and a last line without a line break still counts. Reading stops at the first read
// error, so that what was read before it stays usable.
class TextLineReader {
public:
    explicit TextLineReader(QIODevice& device);

    // The next line without its line break; nothing at the end of the file or after a read error.
    std::optional<QByteArray> next();

    bool failed() const { return failed_; }
    QString errorString() const;

private:
    enum class ByteRead { Byte, End, Error };

    ByteRead readByte(char& byte);
    void skipLineFeedAfterCarriageReturn();

    QIODevice& device_;
    bool failed_ = false;
};
