/*
 * Sends a dataset's pending changes and deals with refused ones one at a time. send repeats apply,
 * finds the first refused change, and then stops on a lost connection, re-keys a duplicate-key
 * insert, or shows the reason and drops the change. sendKeepingRefused also applies and re-keys,
 * but leaves other refusals in the log. recode and settle share recoded_, keyed by row pointer,
 * and tellRecoded reports each re-keyed row whose change has left the log, then empties it.
 * Re-keying happens only after recodeDuplicates has set a key field and key source.
 */
#include "data/ChangeSender.h"

#include "data/RefusalReason.h"

#include "platform/messages/MessageBoxes.h"
#include "platform/text/Win1252.h"

#include <algorithm>

ChangeSender::ChangeSender(ClientDataSet& rows, Describe describe) : rows_(rows), describe_(std::move(describe)) {}

void ChangeSender::recodeDuplicates(const QByteArray& keyField, NewKey newKey) {
    keyField_ = keyField;
    newKey_ = std::move(newKey);
}

// Each turn removes or re-keys the first refused change, and re-keying is capped at RecodeTries
// per row, so the loop ends.
bool ChangeSender::send(int maxErrors) {
    for (;;) {
        rows_.applyUpdates(maxErrors);
        const int index = rows_.changeLog().firstRefused();
        if (index < 0)
            break;
        const ChangeLog::Change& change = rows_.changeLog().changes()[std::size_t(index)];
        if (change.refusedBy->isConnectionLost()) {
            MessageBoxes::current().show(
                QStringLiteral("A conexão com o servidor foi perdida: %1 %2 ainda não foi gravada. Ela fica guardada "
                               "e será enviada de novo na próxima gravação ou exclusão, ou ao fechar a tela; a "
                               "próxima ação conecta outra vez.")
                    .arg(RefusalReason::action(change.kind), describe_(rows_, change)));
            // The change stays in the log, so changeCount is nonzero and send returns false.
            break;
        }
        if (!recode(index))
            settle(index);
    }
    tellRecoded();
    return rows_.changeCount() == 0;
}

void ChangeSender::sendKeepingRefused() {
    bool reconnected = false;
    // again is set by the first lost connection, which gives one more apply, or by any re-keyed
    // insert. A second lost connection leaves the change in place.
    for (bool again = true; again;) {
        rows_.applyUpdates(-1);
        again = false;
        for (int index = 0; index < rows_.changeCount(); ++index) {
            const ChangeLog::Change& change = rows_.changeLog().changes()[std::size_t(index)];
            if (!change.refusedBy)
                continue;
            if (change.refusedBy->isConnectionLost() && !reconnected) {
                reconnected = again = true;
                break;
            }
            again = recode(index) || again;
        }
    }
    tellRecoded();
}

// Returns true when the change was handled here, either accepted as already stored or given a new
// key to send again. It returns false when the caller must settle it: no key source, not an
// insert, not a violation on the key field, or tries used up. firstKey is kept from the first try
// only, so an insert tried as 000123, then 000124, then 000125 is reported with 000123 and 000125.
bool ChangeSender::recode(int index) {
    const ChangeLog::Change& change = rows_.changeLog().changes()[std::size_t(index)];
    if (!newKey_ || change.kind != ChangeLog::Kind::Insert || !change.refusedBy->isUniqueViolationOf(keyField_))
        return false;
    // alreadyStored is optional, and only changes flagged maybeStored are checked with it.
    if (change.maybeStored && alreadyStored && alreadyStored(change)) {
        recoded_.erase(change.row);
        rows_.acceptChange(index); // its own earlier send took the key: stored once, not twice
        return true;
    }
    // operator[] creates the entry with tries at 0 on the row's first refusal.
    Recoding& recoding = recoded_[change.row];
    if (recoding.tries == RecodeTries)
        return false;
    if (recoding.tries++ == 0)
        recoding.firstKey = rows_.changeValue(change, keyField_).toText();
    const QByteArray oldKey = rows_.changeValue(change, keyField_).toText();
    recoding.key = newKey_();
    rows_.setChangeValue(index, keyField_, recoding.key);
    if (onRecoded)
        onRecoded(oldKey, recoding.key);
    recoding.row = describe_(rows_, change);
    return true;
}

// Erasing the recoding keeps tellRecoded from announcing a row that was never stored.
void ChangeSender::settle(int index) {
    const ChangeLog::Change& change = rows_.changeLog().changes()[std::size_t(index)];
    MessageBoxes::current().show(QStringLiteral("Não foi possível gravar %1 %2: %3")
                                     .arg(RefusalReason::action(change.kind), describe_(rows_, change),
                                          RefusalReason::of(*change.refusedBy, change.kind)));
    recoded_.erase(change.row);
    rows_.dropChange(index);
}

// A row still in the log was not stored, so it gets no message. The map is cleared either way, so
// the next send counts tries from zero.
void ChangeSender::tellRecoded() {
    for (const auto& [row, recoding] : recoded_) {
        const bool pending = std::any_of(rows_.changeLog().changes().begin(), rows_.changeLog().changes().end(),
                                         [row = row](const ChangeLog::Change& change) { return change.row == row; });
        if (pending)
            continue;
        MessageBoxes::current().show(
            QStringLiteral("O código %1 já foi usado por outra estação; por isso a inclusão %2 foi gravada com o "
                           "código %3.")
                .arg(Win1252::toUnicode(recoding.firstKey), recoding.row, Win1252::toUnicode(recoding.key)));
    }
    recoded_.clear();
}
