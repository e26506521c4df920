#pragma once

#include "masterdata/Enemy.hpp"

#include <cstdint>

namespace Deepcall {

/// The record book's page of one monster: how many were defeated and which rewards have been collected.
struct MissionEnemy {
    Master::Enemy::Type pType{};
    std::int64_t pCount = 0;
    bool pCollect10 = false;
    bool pCollect50 = false;
    bool pCollect100 = false;
    bool pCollect500 = false;
    bool pCollect1000 = false;

    void Fields(auto& field) {
        field("pType", pType);
        field("pCount", pCount);
        field("pCollect10", pCollect10);
        field("pCollect50", pCollect50);
        field("pCollect100", pCollect100);
        field("pCollect500", pCollect500);
        field("pCollect1000", pCollect1000);
    }
};

} // namespace Deepcall
