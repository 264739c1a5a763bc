/*
 * Ties SQLite's statements and transactions to C++ scopes. Query prepares a statement and binds
 * its values, and the Rows it returns steps through the result and finalises the statement when it
 * is destroyed. Run is a Query stepped once, and Transaction begins and commits through it. Errors
 * in preparing, binding and stepping go through Fail, which throws the connection's latest message
 * with the file's name.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMilliseconds = 2000;

[[noreturn]] void Fail(sqlite3* connection) {
    const char* file = sqlite3_db_filename(connection, "main");
    throw std::runtime_error(std::string(file ? file : "database") + ": " + sqlite3_errmsg(connection));
}

}  // namespace

Database::Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

bool Database::Rows::Next() {
    const int status = sqlite3_step(statement_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Fail(sqlite3_db_handle(statement_.get()));
    return status == SQLITE_ROW;
}

// Columns count from 0, and can be read only after Next has returned true.
std::int64_t Database::Rows::Number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Database::Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // An SQL NULL comes as a null pointer and reads as an empty text. The length comes from
    // SQLite, so a text with a zero byte inside is kept whole.
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock at once, so a wait for another writer happens here and not
    // halfway through the work.
    database_.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only while a transaction is open, so nothing is undone after a commit or
    // after SQLite has rolled back by itself. Run would not do here: it can throw, and a throw
    // from a destructor ends the program.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database_.Run("COMMIT");
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Taken over before the check, because SQLite can hand out a connection even when opening
    // fails, and it must still be closed.
    connection_.reset(connection);
    if (status != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());

    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    // What is committed outlives a killed process, and a spin does not wait for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

Database::Rows Database::Query(const char* sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail(connection_.get());
    // Owns the statement from here on, so a bind that fails below still finalises it.
    Rows rows(statement);

    int place = 0;
    for (const auto& value : values) {
        const auto* text = std::get_if<std::string_view>(&value);
        // Places count from 1, hence the increment before use. SQLITE_TRANSIENT makes SQLite copy
        // the text, which the caller may drop before the first Next.
        const int status =
            text ? sqlite3_bind_text64(statement, ++place, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8)
                 : sqlite3_bind_int64(statement, ++place, std::get<std::int64_t>(value));
        if (status != SQLITE_OK) Fail(connection_.get());
    }
    return rows;
}

void Database::Run(const char* sql, Values values) {
    Query(sql, values).Next();
}

}  // namespace server
