#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// An SQLite file, for one thread at a time. Every failure throws std::runtime_error.
class Database {
public:
    // The values of a statement's question marks.
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    class Rows {
    public:
        // Moves to the first or the next row; false after the last.
        bool Next();
        std::int64_t Number(int column) const;
        std::string Text(int column) const;

    private:
        friend Database;
        explicit Rows(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    };

    // Rolled back at the end of its scope unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& database_;
    };

    explicit Database(const std::filesystem::path& file);

    Rows Query(const char* sql, Values values = {});
    void Run(const char* sql, Values values = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
