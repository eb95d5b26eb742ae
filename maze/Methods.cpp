#include <memory>

#include "maze/Method.h"

namespace maze {

// Each method's file makes its generator.
std::unique_ptr<Generator> makeBou(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeAna(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeKabe(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeBacktracker(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeAldousBroder(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeWilson(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makePrim(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeSimplePrim(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeKruskal(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeGrowingTree(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeHuntAndKill(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeEller(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeBinaryTree(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeSidewinder(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeDivision(Grid&, Random&, const Layout&);

namespace {

constexpr uint32_t kSquares = shapeBit(Shape::Square);
// The methods that only ask a room for its neighbours.
constexpr uint32_t kAnyShape = kSquares | shapeBit(Shape::Hex) | shapeBit(Shape::Triangle) |
                               shapeBit(Shape::Circle) | shapeBit(Shape::Masked);

// The three with buttons first, then the further methods in the order the menu lists them.
const Method kMethods[] = {
    {"bou", "棒倒し法", "bar-toppling", {1}, kSquares, makeBou},
    {"ana", "穴掘り法", "hole-digging", {2}, kSquares, makeAna},
    {"kabe", "壁伸し法", "wall-extending", {1}, kSquares, makeKabe},
    {"backtracker",
     "再帰的バックトラック法",
     "recursive backtracker",
     {1},
     kAnyShape,
     makeBacktracker},
    {"aldous-broder", "アルダス・ブローダー法", "Aldous–Broder", {1}, kAnyShape, makeAldousBroder},
    {"wilson", "ウィルソン法", "Wilson", {1}, kAnyShape, makeWilson},
    {"prim", "プリム法", "Prim", {1}, kAnyShape, makePrim},
    {"simple-prim", "簡易プリム法", "simplified Prim", {1}, kAnyShape, makeSimplePrim},
    {"kruskal", "クラスカル法", "Kruskal", {1}, kAnyShape, makeKruskal},
    {"growing-tree", "成長木法", "growing tree", {1}, kAnyShape, makeGrowingTree},
    {"hunt-and-kill", "ハント・アンド・キル法", "hunt-and-kill", {1}, kAnyShape, makeHuntAndKill},
    {"eller", "エラー法", "Eller", {1}, kSquares, makeEller},
    {"binary-tree", "二分木法", "binary tree", {1}, kSquares, makeBinaryTree},
    {"sidewinder", "サイドワインダー法", "sidewinder", {1}, kSquares, makeSidewinder},
    {"division", "再帰分割法", "recursive division", {1}, kSquares, makeDivision},
};

}  // namespace

std::span<const Method> methods() { return kMethods; }

const Method* methodNamed(std::string_view name) {
  for (const Method& m : kMethods)
    if (name == m.id || name == m.name) return &m;
  return nullptr;
}

}  // namespace maze
