#pragma once

#include <QIODevice>

// A device that hands out its bytes and then fails, as a disk does when a read goes wrong mid-file.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray bytesBeforeFailure) : bytes_(std::move(bytesBeforeFailure)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (bytes_.isEmpty()) {
            setErrorString(QStringLiteral("simulated read failure"));
            return -1;
        }
        const qint64 count = qMin(maxSize, bytes_.size());
        std::copy_n(bytes_.constData(), count, data);
        bytes_.remove(0, count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
};
