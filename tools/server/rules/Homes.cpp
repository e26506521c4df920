#include "server/rules/Homes.hpp"

#include "server/rules/Accounts.hpp"
#include "server/rules/Layout.hpp"

namespace Market::Homes {
namespace {

/// A layout stored by an older server, which kept it as uploaded. One that the game could not have made shows as an
/// empty home.
std::string visitFormOfStored(std::string_view layout) {
    try {
        return Layout::VisitFormOf(layout);
    } catch (const Refusal&) {
        return "[]";
    }
}

} // namespace

void Upload(const Call& call) {
    // Progress and wealth must be well formed, but no reply tells them, so they are not kept.
    for (const auto key : {"mf", "fl", "gd", "gm"})
        call.query.Number(key);
    const std::int64_t portrait = call.query.Number("avt");
    const std::string items = Layout::VisitFormOf(call.query.Text("ld"));
    // What is stored counts, which is the visit's form.
    Accounts::KeepHomeBytes(call, std::ssize(items));
    call.database.Run("UPDATE users SET portrait = ? WHERE id = ?", portrait, call.caller);
    call.database.Run("INSERT OR REPLACE INTO homes VALUES (?, ?)", call.caller, items);
}

void Visit(const Call& call) {
    Rows home = call.database.Select(
        "SELECT IFNULL(layout, '[]') FROM users LEFT JOIN homes ON owner = id WHERE id = ?", call.query.Number("si"));
    Require(home.Next());
    const std::string stored = home.Text(0);
    call.reply.Key("items");
    call.reply.Raw(stored.starts_with('[') ? stored : visitFormOfStored(stored));
}

} // namespace Market::Homes
