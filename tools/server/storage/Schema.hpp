#pragma once

#include <array>

namespace Market {

/// Times are unix seconds. AUTOINCREMENT keeps the id of a collected sale from ever naming another. A home's layout is
/// its list of placed objects as a visit sends it, every value as text; older servers kept the object that the game
/// uploads, `{"items":[...]}`, which a visit still reads.
inline constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    name         TEXT    NOT NULL,
    refresh_hash TEXT    NOT NULL UNIQUE,
    slots        INTEGER NOT NULL,
    portrait     INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS homes (
    owner  INTEGER PRIMARY KEY REFERENCES users,
    layout TEXT    NOT NULL
);
CREATE TABLE IF NOT EXISTS access_tokens (
    hash      TEXT    PRIMARY KEY,
    owner     INTEGER NOT NULL REFERENCES users,
    last_used INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS sales (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    seller   INTEGER NOT NULL REFERENCES users,
    slot     INTEGER NOT NULL,
    category INTEGER NOT NULL,
    model    INTEGER NOT NULL,
    price    INTEGER NOT NULL,
    count    INTEGER NOT NULL,
    listed   INTEGER NOT NULL,
    buyer    INTEGER REFERENCES users,
    UNIQUE (seller, slot)
);
CREATE VIEW IF NOT EXISTS listings AS
    SELECT sales.id, slot, category, model, price, count, listed,
           seller, s.name AS seller_name, s.portrait AS seller_portrait,
           IFNULL(buyer, 0) AS buyer, IFNULL(b.name, '') AS buyer_name, IFNULL(b.portrait, 0) AS buyer_portrait
    FROM sales JOIN users s ON s.id = seller LEFT JOIN users b ON b.id = sales.buyer;
)sql";

/// A column that a database made by an older server lacks, and how its rows get their value.
struct AddedColumn {
    const char* table;
    const char* column;
    const char* definition;
    /// Run once the column is added; may be empty.
    const char* fill;
};

/// Where an account was registered, when, and the bytes of its home, which the limits of an address count. Accounts
/// made before keep no address.
inline constexpr std::array AddedColumns{
    AddedColumn{"users", "registered_from", "ALTER TABLE users ADD COLUMN registered_from TEXT", ""},
    AddedColumn{"users", "registered_at", "ALTER TABLE users ADD COLUMN registered_at INTEGER NOT NULL DEFAULT 0", ""},
    AddedColumn{
        "users", "home_bytes", "ALTER TABLE users ADD COLUMN home_bytes INTEGER NOT NULL DEFAULT 0",
        "UPDATE users SET home_bytes = IFNULL((SELECT length(CAST(layout AS BLOB)) FROM homes WHERE owner = users.id), 0)"},
};

/// Made once the added columns are there, each in a transaction of its own. The board reads the adverts of the last
/// hour by their listing time, and lapsed access tokens are swept by their last use.
inline constexpr std::array Indexes{
    "CREATE INDEX IF NOT EXISTS users_by_address ON users (registered_from, registered_at)",
    "CREATE INDEX IF NOT EXISTS access_tokens_by_owner ON access_tokens (owner, last_used)",
    "CREATE INDEX IF NOT EXISTS sales_by_time ON sales (listed)",
    "CREATE INDEX IF NOT EXISTS access_tokens_by_use ON access_tokens (last_used)",
};

} // namespace Market
