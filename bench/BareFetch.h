#pragma once

#include <QByteArray>
#include <QString>

// A statement fetched through the client library's own API, keeping nothing: one attachment, one output
// buffer in the statement's own format, every row fetched into it. The floor any list can reach, and the
// floor of a raw write and commit.
class BareFetch {
public:
    BareFetch(const QString& location, const QByteArray& user, const QByteArray& password);
    ~BareFetch();
    BareFetch(const BareFetch&) = delete;
    BareFetch& operator=(const BareFetch&) = delete;

    // Rows fetched.
    int run(const QByteArray& sql);
    // A statement that writes, in a transaction of its own committed at once: the floor of a save.
    void execute(const QByteArray& sql);

private:
    struct Handles;
    Handles* handles_;
};
