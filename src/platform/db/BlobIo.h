/*
 * Declares reads and writes of whole blobs, by id, inside a given transaction.
 */
#pragma once

#include <QByteArray>

#include <firebird/Interface.h>
class Transaction;

// Reads and writes whole blobs.
class BlobIo {
public:
    static QByteArray read(Transaction& transaction, ISC_QUAD id);
    static ISC_QUAD write(Transaction& transaction, const QByteArray& bytes);
};
