#include "server/crowd/Homes.hpp"

#include "engine/net/Url.hpp"
#include "server/crowd/Client.hpp"

#include <fmt/core.h>

namespace Crowd {

std::string homeOf(std::size_t bytes) {
    using Engine::Url;
    std::string layout = Url::Escape(R"({"items":[)");
    for (int i = 0; layout.size() < bytes - 100; ++i)
        layout += Url::Escape(fmt::format(R"({}{{"tp":4,"id":{},"cn":1,"x":{},"y":{}}})", i ? "," : "", i % 300 + 1,
                                          i % 100, i / 100 % 100));
    return layout + Url::Escape("]}");
}
std::string uploadTarget(const std::string& at, std::string_view layout) {
    return fmt::format("api1/R0010?ov=1&av=2&at={}&mf=9&fl=2&gd=0&gm=0&avt=1&ld={}", at, layout);
}

std::string visitTarget(const std::string& at, int home) {
    return fmt::format("api1/R0105?ov=1&av=2&at={}&si={}", at, home);
}
std::string visitRequest(const std::string& at, int home) {
    return fmt::format("GET /{} HTTP/1.1\r\n\r\n", visitTarget(at, home));
}

std::string zerosHome(const std::string& at) {
    const std::string head = uploadTarget(at, R"({"items":[{"tp":4,"id":1,"cn":1,"x":1,"y":1,"pv":[0)");
    std::string target = head;
    while (target.size() + 8 < RequestLineBytes)
        target += ",0";
    return target + "]}]}";
}

std::string fullestEquipmentHome(const std::string& at) {
    std::string object =
        R"({"tp":5,"id":45,"cn":4611686018427387903,"x":99,"y":99,"lv":-2147483648,"blv":-2147483648,"sn":4,)"
        R"("so":[59,59,59,59],"pk":[16)";
    for (int i = 1; i < 17; ++i)
        object += ",16";
    object += R"(],"pv":[-9223372036854775808)";
    for (int i = 1; i < 17; ++i)
        object += ",-9223372036854775808";
    object += "]}";
    std::string target = uploadTarget(at, R"({"items":[)");
    for (int i = 0; target.size() + object.size() + 8 < RequestLineBytes; ++i) {
        std::string placed = object;
        placed.replace(placed.find(R"("x":99,"y":99)"), 13, fmt::format(R"("x":{},"y":{})", i % 100, i / 100 % 100));
        target += (i ? "," : "") + placed;
    }
    return target + "]}";
}

} // namespace Crowd
