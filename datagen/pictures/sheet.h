#pragma once
// A contact sheet: images laid out in a grid on a neutral ground, each with its name beneath.
#include <string>
#include <vector>

#include "canvas.h"

namespace dg {

class Sheet {
 public:
  // Cells of cellW x cellH pixels (images are scaled down to fit, never up), `cols` per row.
  Sheet(std::string title, int cols, int cellW, int cellH);
  void add(const std::string& label, int w, int h, const std::vector<uint8_t>& rgba);
  // Reads a PNG and adds it; a file that cannot be read shows as a red cell.
  void addFile(const std::string& label, const std::string& path);
  bool write(const std::string& path) const;

 private:
  struct Item {
    std::string label;
    int w, h;
    std::vector<uint8_t> rgba;
  };
  std::string title_;
  int cols_, cellW_, cellH_;
  std::vector<Item> items_;
};

}  // namespace dg
