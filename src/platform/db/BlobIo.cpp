/*
 * Moves whole blob contents between memory and the server in segments of at most 32768 bytes. Each
 * transfer runs inside ServerCall::run on the transaction's connection, and the blob is closed
 * before its bytes or its new id are returned.
 */
#include "platform/db/BlobIo.h"

#include "platform/db/Connection.h"
#include "platform/db/FirebirdApi.h"
#include "platform/db/ServerCall.h"
#include "platform/db/Transaction.h"

using namespace Firebird;

namespace {
constexpr unsigned SegmentSize = 32768;
}

QByteArray BlobIo::read(Transaction& transaction, ISC_QUAD id) {
    return ServerCall::run(transaction.connection(), [&](ThrowStatusWrapper* status) {
        IBlob* blob = transaction.connection().attachment()->openBlob(status, transaction.handle(), &id, 0, nullptr);
        QByteArray bytes;
        char segment[SegmentSize];
        for (;;) {
            unsigned length = 0;
            // RESULT_SEGMENT reports a segment only partly read into the buffer, and its bytes
            // still count; any other result, the end of the blob included, stops the loop.
            const int result = blob->getSegment(status, SegmentSize, segment, &length);
            if (result == IStatus::RESULT_OK || result == IStatus::RESULT_SEGMENT)
                bytes.append(segment, int(length));
            else
                break;
        }
        blob->close(status);
        return bytes;
    });
}

ISC_QUAD BlobIo::write(Transaction& transaction, const QByteArray& bytes) {
    return ServerCall::run(transaction.connection(), [&](ThrowStatusWrapper* status) {
        ISC_QUAD id{};
        IBlob* blob = transaction.connection().attachment()->createBlob(status, transaction.handle(), &id, 0, nullptr);
        // A 70000-byte blob goes out as 32768, 32768 and 4464 bytes; an empty one gets no segment
        // and is closed right away, keeping the id createBlob set.
        for (qsizetype at = 0; at < bytes.size(); at += SegmentSize) {
            const auto length = unsigned(std::min<qsizetype>(SegmentSize, bytes.size() - at));
            blob->putSegment(status, length, bytes.constData() + at);
        }
        blob->close(status);
        return id;
    });
}
