// The screen the CPU draws on: the window where there is no GPU driver, and the screenshots.
//
// Filling a whole frame costs milliseconds, but from one frame to the next most of the screen
// stays the same (a backdrop, a frame, signs standing still). So the draws of a frame are only
// recorded; when the frame is shown (or read), its list is compared with the list whose result
// is on the screen, and only the areas where the two differ are cleared and drawn again, by
// every draw of the frame that reaches them, clipped to them. Everywhere else the same draws in
// the same order would make the same pixels again.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx_internal.h"

namespace pm::gfx::detail::screen {

namespace {

canvas::Target target;       // pixels == nullptr: no screen
std::vector<Draw> shown;     // the draws whose result is on the screen
bool shownKnown = false;     // false: the screen holds anything, all of it is drawn again
std::vector<Draw> frame;     // the draws of the frame being made
std::vector<Rect> drawnAreas;  // drawn again since the last takeDrawnAreas()
bool frameChanged = true;    // drawn on since the last flush
// Pictures freed during the frame: its draws are made (and made again) until it ends.
std::vector<std::unique_ptr<ImageData>> retired;

Box boxOf(const Rect& r) { return Box{r.x, r.y, r.x + r.w, r.y + r.h}; }
Rect rectOf(const Box& b) { return b.empty() ? Rect{0, 0, 0, 0} : Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }
Box cut(const Box& a, const Box& b) {
  return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
Box join(const Box& a, const Box& b) {
  return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
bool meets(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
bool holds(const Box& outer, const Box& inner) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}
const Box wholeScreen{0, 0, screenWidth, screenHeight};

// Where an unrotated, unscaled draw puts the image's top-left pixel: the same whole pixel that
// SDL's renderer would give it (rounded when it lies on the pixel grid under a clip, else cut
// towards zero as SDL does with a float rectangle). False when it is nowhere.
bool place(const ImageData& img, float x, float y, const Rect& clip, int& left, int& top) {
  const float fx = x - img.hx, fy = y - img.hy;
  if (!(std::fabs(fx) < 1e8f && std::fabs(fy) < 1e8f)) return false;  // also NaN
  if (!holds(boxOf(clip), wholeScreen) && nearWhole(fx) && nearWhole(fy)) {
    left = static_cast<int>(std::round(fx));
    top = static_cast<int>(std::round(fy));
  } else {
    left = static_cast<int>(fx);
    top = static_cast<int>(fy);
  }
  left += img.ox;  // where the kept box lies in the picture
  top += img.oy;
  return true;
}

// A filtered draw reaches a little past the edge of its picture.
constexpr double filterMargin = 2;

Box outerBox(double minX, double minY, double maxX, double maxY) {
  constexpr double far = 1e6;
  return Box{static_cast<int>(std::floor(std::max(minX - filterMargin, -far))),
             static_cast<int>(std::floor(std::max(minY - filterMargin, -far))),
             static_cast<int>(std::ceil(std::min(maxX + filterMargin, far))),
             static_cast<int>(std::ceil(std::min(maxY + filterMargin, far)))};
}

// Where a scaled or turned draw puts the corners of its kept box (about the handle), in order
// around it; false when it is nowhere.
bool turnedCorners(const ImageData& img, Draw& d) {
  const double radians = static_cast<double>(d.angle) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const int order[4] = {0, 1, 3, 2};
  for (int k = 0; k < 4; ++k) {
    const int corner = order[k];
    const double px = (corner & 1 ? img.ox + img.w : img.ox) - static_cast<double>(img.hx);
    const double py = (corner & 2 ? img.oy + img.h : img.oy) - static_cast<double>(img.hy);
    const double dx = d.sx * px, dy = d.sy * py;
    d.cornerX[k] = d.x + dx * c - dy * s, d.cornerY[k] = d.y + dx * s + dy * c;
    if (!(std::fabs(d.cornerX[k]) < 1e7 && std::fabs(d.cornerY[k]) < 1e7)) return false;  // also NaN
  }
  return true;
}

// How far from its handle the picture's visible pixels reach (a round glow reaches less far
// than its corners): turned about the handle, it stays within that circle.
double reachOf(ImageData& img) {
  if (img.reachHx == img.hx && img.reachHy == img.hy) return img.reach;
  double far2 = 0;
  auto farthest = [&](int x, int y) {
    // The corner of the pixel farthest from the handle.
    const double dx = std::max(std::fabs(x - img.hx), std::fabs(x + 1 - img.hx));
    const double dy = std::max(std::fabs(y - img.hy), std::fabs(y + 1 - img.hy));
    far2 = std::max(far2, dx * dx + dy * dy);
  };
  for (int y = 0; y < img.h; ++y) {
    const uint32_t* row = img.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(img.w);
    int first = 0, last = img.w - 1;
    while (first <= last && (row[first] & 0xff) == 0) ++first;
    while (last >= first && (row[last] & 0xff) == 0) --last;
    if (first > last) continue;
    farthest(img.ox + first, img.oy + y);
    farthest(img.ox + last, img.oy + y);
  }
  img.reachHx = img.hx, img.reachHy = img.hy, img.reach = std::sqrt(far2);
  return img.reach;
}

Box cornersBox(const Draw& d) {
  const auto [x0, x1] = std::minmax_element(d.cornerX, d.cornerX + 4);
  const auto [y0, y1] = std::minmax_element(d.cornerY, d.cornerY + 4);
  return outerBox(*x0, *y0, *x1, *y1);
}

// The boxes a draw's pixels lie in. A large turned picture is cut into bands, each as wide as
// the picture is within it: the box around a square turned by 45 degrees is twice its size.
constexpr int bandHeight = 32;

void addBoxes(const Draw& d, std::vector<Box>& boxes) {
  if (!d.turned || d.box.y1 - d.box.y0 <= 2 * bandHeight) {
    boxes.push_back(d.box);
    return;
  }
  for (int y = d.box.y0; y < d.box.y1; y += bandHeight) {
    const double lo = y - filterMargin, hi = y + bandHeight + filterMargin;
    double minX = 1e30, maxX = -1e30;
    for (int k = 0; k < 4; ++k) {
      // The stretch of the edge from corner k to the next that lies in the band.
      const double xa = d.cornerX[k], ya = d.cornerY[k];
      const double xb = d.cornerX[(k + 1) % 4], yb = d.cornerY[(k + 1) % 4];
      double t0 = 0, t1 = 1;
      if (ya != yb) {
        const double ta = (lo - ya) / (yb - ya), tb = (hi - ya) / (yb - ya);
        t0 = std::max(t0, std::min(ta, tb)), t1 = std::min(t1, std::max(ta, tb));
      } else if (ya < lo || ya > hi) {
        continue;
      }
      if (t0 > t1) continue;
      for (double t : {t0, t1}) {
        const double x = xa + (xb - xa) * t;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
      }
    }
    if (minX > maxX) continue;
    // Within the circle the visible pixels stay in.
    const double dy = std::max({0.0, y - static_cast<double>(d.y), d.y - static_cast<double>(y + bandHeight)});
    if (dy >= d.reach) continue;
    const double halfWidth = std::sqrt(d.reach * d.reach - dy * dy);
    minX = std::max(minX, d.x - halfWidth), maxX = std::min(maxX, d.x + halfWidth);
    if (minX > maxX) continue;
    const Box band = cut(outerBox(minX, y, maxX, y + bandHeight), Box{d.box.x0, y, d.box.x1, std::min(y + bandHeight, d.box.y1)});
    if (!band.empty()) boxes.push_back(band);
  }
}

// ---- the clear of an area, put off tile by tile ----
// A tile of the area that a solid picture then covers whole needs no clearing (the backdrops of
// the menu and the level are four solid quarters); every other tile is cleared before anything
// else is drawn on it.
constexpr int clearTileW = screenWidth / 4, clearTileH = screenHeight / 4;
uint32_t pendingClear = 0;  // one bit per tile still to clear
Box clearArea = wholeScreen;

Box clearTile(int k) {
  const int x0 = (k % 4) * clearTileW, y0 = (k / 4) * clearTileH;
  return cut(Box{x0, y0, x0 + clearTileW, y0 + clearTileH}, clearArea);
}

void fill(const Box& b) {
  for (int y = b.y0; y < b.y1; ++y)
    std::fill_n(target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch) + b.x0, b.x1 - b.x0,
                0xff000000u);
}

void startClear(const Box& area) {
  clearArea = area;
  pendingClear = 0;
  for (int k = 0; k < 16; ++k)
    if (!clearTile(k).empty()) pendingClear |= 1u << k;
}

// Clears the pending tiles: those `covered` touches (a solid draw's box; it hides whole ones,
// which are only dropped), or all of them.
void settleClear(const Box* covered) {
  for (int k = 0; k < 16 && pendingClear != 0; ++k) {
    if (!(pendingClear & (1u << k))) continue;
    const Box tile = clearTile(k);
    if (covered && !meets(*covered, tile)) continue;
    if (!covered || !holds(*covered, tile)) fill(tile);
    pendingClear &= ~(1u << k);
  }
}

// ---- drawing ----

void drawIn(const Draw& d, const Box& area) {
  const Box clip = cut(boxOf(d.clip), area);
  if (clip.empty()) return;
  if (pendingClear != 0) {
    // A solid unturned draw writes every pixel of its (kept) box inside the clip.
    const Box covered = cut(d.box, clip);
    if (!d.turned && d.blend == solidblend)
      settleClear(&covered);
    else
      settleClear(nullptr);
  }
  if (d.turned)
    canvas::transformBlit(*d.data, target, Placement{d.x, d.y, d.sx, d.sy, d.angle}, rectOf(clip), d.r, d.g, d.b,
                          d.a, d.blend);
  else
    canvas::blit(*d.data, target, d.left, d.top, rectOf(clip), d.r, d.g, d.b, d.a, d.blend);
}

void redraw(const Box& area) {
  startClear(area);
  for (const Draw& d : frame)
    if (meets(d.box, area)) drawIn(d, area);
  settleClear(nullptr);  // whatever was left undrawn is black
}

// Areas of more than this share of the screen are drawn as one whole screen.
constexpr int64_t wholeShare = screenWidth * screenHeight * 3 / 5;

// Joins overlapping areas where the join costs no more than the two apart, and drops areas
// another holds; far more than the screen's share in all is the whole screen.
std::vector<Box> simplify(std::vector<Box> boxes) {
  std::vector<Box> kept;
  int64_t total = 0;
  for (Box b : boxes) {
    b = cut(b, wholeScreen);
    if (b.empty()) continue;
    for (size_t i = 0; i < kept.size();) {
      if (!meets(kept[i], b)) {
        ++i;
        continue;
      }
      const Box j = join(kept[i], b);
      if (holds(b, kept[i]) || j.area() <= kept[i].area() + b.area()) {
        total -= kept[i].area();
        b = j;
        kept[i] = kept.back();
        kept.pop_back();
        i = 0;  // the grown area may now meet one passed already
      } else if (holds(kept[i], b)) {
        b = Box{0, 0, 0, 0};
        break;
      } else {
        ++i;
      }
    }
    if (b.empty()) continue;
    kept.push_back(b);
    total += b.area();
    if (total > wholeShare) return {wholeScreen};
  }
  return kept;
}

}  // namespace

std::vector<Rect> changedAreas(const std::vector<Draw>& before, const std::vector<Draw>& after) {
  // Draws kept in the same order make the same pixels wherever no other draw reaches. The two
  // lists are walked side by side; where they part, a draw of one found a few places on in the
  // other means draws were left out or added (a piece of falling rain gone from the screen),
  // otherwise the draw changed. Every draw not kept counts with its box.
  constexpr size_t lookAhead = 8;
  std::vector<Box> boxes;
  size_t i = 0, j = 0;
  while (i < before.size() && j < after.size()) {
    if (before[i] == after[j]) {
      ++i, ++j;
      continue;
    }
    size_t skipBefore = 0, skipAfter = 0;
    for (size_t k = 1; k <= lookAhead && skipBefore + skipAfter == 0; ++k) {
      if (i + k < before.size() && before[i + k] == after[j])
        skipBefore = k;
      else if (j + k < after.size() && after[j + k] == before[i])
        skipAfter = k;
    }
    if (skipBefore + skipAfter == 0) skipBefore = skipAfter = 1;
    for (size_t k = 0; k < skipBefore; ++k) addBoxes(before[i++], boxes);
    for (size_t k = 0; k < skipAfter; ++k) addBoxes(after[j++], boxes);
  }
  for (; i < before.size(); ++i) addBoxes(before[i], boxes);
  for (; j < after.size(); ++j) addBoxes(after[j], boxes);
  std::vector<Rect> areas;
  for (const Box& b : simplify(std::move(boxes))) areas.push_back(rectOf(b));
  return areas;
}

void use(const canvas::Target& screen) {
  if (screen.pixels != target.pixels || screen.w != target.w || screen.h != target.h || screen.pitch != target.pitch)
    shownKnown = false;
  target = screen;
}

void forget() {
  shownKnown = false;
  frameChanged = true;
}

void detach() {
  target = canvas::Target{};
  shown.clear();
  frame.clear();
  retired.clear();
  drawnAreas.clear();
  shownKnown = false;
}

void startFrame() {
  frame.clear();
  retired.clear();
  frameChanged = true;
}

void draw(ImageData& img, const DrawState& s, float x, float y, const Rect& clip, float angle) {
  if (!target.pixels) return;
  Draw d;
  d.data = &img;
  d.image = img.handle;
  d.hx = img.hx, d.hy = img.hy;
  d.x = x, d.y = y;
  d.r = clampByte(s.r), d.g = clampByte(s.g), d.b = clampByte(s.b);
  d.a = alphaByte(s.a);
  d.blend = s.blend;
  d.sx = s.sx, d.sy = s.sy, d.angle = angle;
  d.clip = clip;
  d.turned = !(angle == 0 && s.sx == 1 && s.sy == 1);
  // An additive or blended draw at alpha 0 leaves every pixel as it was.
  if (d.blend != solidblend && d.a == 0) return;
  Box box;
  if (d.turned) {
    if (!turnedCorners(img, d)) return;
    d.reach = reachOf(img) * std::max(std::fabs(d.sx), std::fabs(d.sy));
    box = cut(cornersBox(d), outerBox(d.x - d.reach, d.y - d.reach, d.x + d.reach, d.y + d.reach));
  } else {
    if (!place(img, x, y, clip, d.left, d.top)) return;
    box = Box{d.left, d.top, d.left + img.w, d.top + img.h};
  }
  d.box = cut(cut(box, boxOf(clip)), wholeScreen);
  if (d.box.empty()) return;
  frame.push_back(d);
  frameChanged = true;
}

void flush() {
  if (!target.pixels || (shownKnown && !frameChanged)) return;
  std::vector<Rect> areas;
  if (shownKnown)
    areas = changedAreas(shown, frame);
  else
    areas = {rectOf(wholeScreen)};
  for (const Rect& r : areas) redraw(boxOf(r));
  drawnAreas.insert(drawnAreas.end(), areas.begin(), areas.end());
  shown = frame;
  shownKnown = true;
  frameChanged = false;
}

void retire(std::unique_ptr<ImageData> img) {
  if (target.pixels) retired.push_back(std::move(img));
}

std::vector<Rect> takeDrawnAreas() {
  std::vector<Rect> areas;
  areas.swap(drawnAreas);
  return areas;
}

}  // namespace pm::gfx::detail::screen
