#pragma once

namespace Firebird {
class ITransaction;
}

class Connection;

// A read-committed, record-version, wait-on-lock, read-write transaction. A commit ends it; one that is
// neither committed nor rolled back is rolled back when it goes, unless its attachment was lost meanwhile:
// then the server has rolled it back itself, and it is let go without a word to the server.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return handle_ != nullptr; }
    // The attachment it was started on was lost since: nothing more may be asked of it.
    bool attachmentLost() const;

    Connection& connection() { return connection_; }
    Firebird::ITransaction* handle() { return handle_; }

private:
    Connection& connection_;
    Firebird::ITransaction* handle_ = nullptr;
    unsigned generation_ = 0;
};
