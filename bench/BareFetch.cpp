/*
 * Opens one Firebird attachment through the client library's object interface, with the given
 * user, password and the WIN1252 character set, and times the cheapest way to read or write
 * through it. `run` prepares the statement in a read-committed, read-only transaction of its own.
 * It fetches every row into a single buffer shaped by the statement's output metadata, counts the
 * rows and commits. `execute` runs a statement in a writable transaction and commits at once.
 * Every library call goes through `checked`, which turns a Firebird failure into
 * `std::runtime_error` carrying the formatted status text. `Handles` lives behind a pointer, so
 * the header stays free of Firebird types.
 */
#include "BareFetch.h"

#include <firebird/Interface.h>
#include <stdexcept>
#include <vector>

using namespace Firebird;

struct BareFetch::Handles {
    IMaster* master = fb_get_master_interface();
    IAttachment* attachment = nullptr;
};

namespace {
// `if constexpr` picks the branch by the lambda's return type, so one helper serves both `run`'s
// row count and `execute`'s void call. The status object is disposed on success and on failure
// alike, and on failure only after its text has been formatted.
template <typename Fn> auto checked(IMaster* master, Fn&& fn) {
    ThrowStatusWrapper status(master->getStatus());
    try {
        if constexpr (std::is_void_v<decltype(fn(&status))>) {
            fn(&status);
            status.dispose();
        } else {
            auto result = fn(&status);
            status.dispose();
            return result;
        }
    } catch (const FbException& error) {
        char text[512];
        // `formatStatus` writes at most 512 bytes, so a longer error text reaches the exception
        // cut short.
        master->getUtilInterface()->formatStatus(text, sizeof text, error.getStatus());
        status.dispose();
        throw std::runtime_error(text);
    }
}

// Both parameter buffers ask for read committed with record versions and waiting on lock
// conflicts; they differ only in their last item, read-only versus writable.
const unsigned char ReadCommitted[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait,
                                       isc_tpb_read};
const unsigned char ReadWrite[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait,
                                   isc_tpb_write};
} // namespace

BareFetch::BareFetch(const QString& location, const QByteArray& user, const QByteArray& password)
    : handles_(new Handles) {
    IMaster* master = handles_->master;
    const QByteArray path = location.toLocal8Bit();
    // The parameter builder and the provider are released inside the lambda, so the attachment is
    // the only handle `Handles` keeps.
    handles_->attachment = checked(master, [&](ThrowStatusWrapper* status) {
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(status, isc_dpb_user_name, user.constData());
        dpb->insertString(status, isc_dpb_password, password.constData());
        // This is the same character set `QtDriverFetch` asks for, so both drivers convert text
        // the same way.
        dpb->insertString(status, isc_dpb_lc_ctype, "WIN1252");
        IProvider* provider = master->getDispatcher();
        IAttachment* attachment =
            provider->attachDatabase(status, path.constData(), dpb->getBufferLength(status), dpb->getBuffer(status));
        provider->release();
        dpb->dispose();
        return attachment;
    });
}

BareFetch::~BareFetch() {
    // The attachment is detached through `checked` before `Handles` is deleted, so a failed detach
    // surfaces as `std::runtime_error`.
    checked(handles_->master, [&](ThrowStatusWrapper* status) { handles_->attachment->detach(status); });
    delete handles_;
}

int BareFetch::run(const QByteArray& sql) {
    return checked(handles_->master, [&](ThrowStatusWrapper* status) {
        ITransaction* transaction = handles_->attachment->startTransaction(status, sizeof ReadCommitted, ReadCommitted);
        IStatement* statement = handles_->attachment->prepare(status, transaction, 0, sql.constData(), 3,
                                                              IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* output = statement->getOutputMetadata(status);
        // The single buffer is sized from the output message length and overwritten by each
        // `fetchNext`, so memory stays the same whatever the number of rows.
        std::vector<unsigned char> buffer(output->getMessageLength(status));
        IResultSet* cursor = statement->openCursor(status, transaction, nullptr, nullptr, output, 0);
        int rows = 0;
        // Any result other than `RESULT_OK`, such as no more data at the end, stops the count.
        while (cursor->fetchNext(status, buffer.data()) == IStatus::RESULT_OK)
            ++rows;
        cursor->close(status);
        output->release();
        statement->free(status);
        transaction->commit(status);
        return rows;
    });
}

void BareFetch::execute(const QByteArray& sql) {
    checked(handles_->master, [&](ThrowStatusWrapper* status) {
        ITransaction* transaction = handles_->attachment->startTransaction(status, sizeof ReadWrite, ReadWrite);
        // Null input and output metadata and buffers: the statement takes no parameters and
        // returns no row.
        handles_->attachment->execute(status, transaction, 0, sql.constData(), 3, nullptr, nullptr, nullptr, nullptr);
        transaction->commit(status);
    });
}
