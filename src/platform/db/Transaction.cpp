/*
 * Starts and ends Firebird transactions on a Connection. The transaction parameter block is built
 * once per process and reused for every start. The connection's generation is recorded at start;
 * when it later differs, commit and rollback only release the local handle instead of calling the
 * server. handle_ becomes null once the transaction has ended, and from then on commit and
 * rollback return at once.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/FirebirdApi.h"
#include "platform/db/ServerCall.h"

using namespace Firebird;

namespace {
// Builds the block for read committed, record version, wait and write, copying the builder's bytes
// into a QByteArray before the builder is disposed of.
QByteArray transactionParameters() {
    return FirebirdApi::call([](ThrowStatusWrapper* status) {
        IXpbBuilder* tpb = FirebirdApi::util()->getXpbBuilder(status, IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(status, isc_tpb_read_committed);
        tpb->insertTag(status, isc_tpb_rec_version);
        tpb->insertTag(status, isc_tpb_wait);
        tpb->insertTag(status, isc_tpb_write);
        QByteArray block(reinterpret_cast<const char*>(tpb->getBuffer(status)), int(tpb->getBufferLength(status)));
        tpb->dispose();
        return block;
    });
}
} // namespace

Transaction::Transaction(Connection& connection) : connection_(connection) {
    // A function-local static: built on the first construction only, and shared by every later
    // transaction.
    static const QByteArray parameters = transactionParameters();
    IAttachment* attachment = connection.attachment();
    handle_ = ServerCall::run(connection, [&](ThrowStatusWrapper* status) {
        return attachment->startTransaction(status, unsigned(parameters.size()),
                                            reinterpret_cast<const unsigned char*>(parameters.constData()));
    });
    // Read after the start succeeded; if startTransaction throws, the constructor throws too and
    // handle_ stays null.
    generation_ = connection.generation();
}

bool Transaction::attachmentLost() const {
    return connection_.generation() != generation_;
}

Transaction::~Transaction() {
    try {
        rollback();
    } catch (const DbError&) {
        // the attachment is gone; nothing is left to undo
    }
}

void Transaction::commit() {
    if (!handle_)
        return;
    if (attachmentLost()) {
        FirebirdApi::release(handle_);
        // The server has already rolled back the work, so the handle is only released and the
        // caller learns that nothing was committed.
        throw DbError::connectionLost();
    }
    // handle_ is cleared only after a successful commit; if the commit throws, the handle stays
    // and the destructor's rollback tries next.
    ServerCall::run(connection_, [this](ThrowStatusWrapper* status) { handle_->commit(status); });
    handle_ = nullptr;
}

void Transaction::rollback() {
    if (!handle_)
        return;
    if (attachmentLost()) {
        FirebirdApi::release(handle_);
        return;
    }
    // handle_ is cleared before the server call, so the destructor does not retry a failed
    // rollback; on failure the local copy is released and the error is rethrown.
    ITransaction* handle = handle_;
    handle_ = nullptr;
    try {
        ServerCall::run(connection_, [handle](ThrowStatusWrapper* status) { handle->rollback(status); });
    } catch (const DbError&) {
        handle->release();
        throw;
    }
}
