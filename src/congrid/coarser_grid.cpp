// The request for a coarser grid: "NOVI.AUX" gets the window of "DOMAIN.AUX" with fewer rows
// and columns, and "DOMAIN.AUX" and "IZVOR.AUX" are deleted so that the processing is repeated from
// an earlier phase.
#include <cmath>
#include <string>
#include <vector>

#include "congrid/congrid.h"
#include "shared/real32.h"

namespace bravelt::congrid {

namespace {

constexpr std::size_t kBasinPathLength = 30;
// The frame record: the origin's x, the x of the last row, the origin's y and the flooding
// cursor's x and y.
constexpr std::size_t kFrameValues = 5;

// Records 1 to 3 of a window definition as the request takes them from "DOMAIN.AUX".
struct WindowDefinition {
  std::string basinPath = std::string(kBasinPathLength, ' ');
  float rows = 0, columns = 0;  // the window's rows and columns, as reals
  float cosine = 0, sine = 0, scale = 0;
  std::vector<float> frame = std::vector<float>(kFrameValues, 0.0f);
};

struct GridSize {
  std::int32_t rows = 0;
  std::int32_t columns = 0;
};

// Reads "DOMAIN.AUX" and leaves it open, to be deleted once the new window is in place.
WindowDefinition ReadWindow(Units& io) {
  WindowDefinition window;
  io.Open(kDomainUnit, "DOMAIN.AUX", FileStatus::Old);
  io.Read(kDomainUnit, "(A30)", window.basinPath);
  io.Read(kDomainUnit, kFree, window.rows, window.columns, window.cosine, window.sine,
          window.scale);
  io.Read(kDomainUnit, kFree, window.frame);
  return window;
}

// The new size keeps the shape of the window: the ratio compares the region's rows to columns
// with the window's; at most 1 it stretches the row limit by its inverse, above 1 the column
// limit by the ratio.
GridSize CoarserSize(const CongridRun& run, const WindowDefinition& window) {
  const float regionRowsByWindowColumns = StoreReal(double(run.grid.nr) * window.columns);
  const float regionColumnsByWindowRows = StoreReal(double(run.grid.nc) * window.rows);
  const float shapeRatio = StoreReal(double(regionRowsByWindowColumns) / regionColumnsByWindowRows);
  if (shapeRatio <= 1.0f)
    return {NearestInteger32(StoreReal(double(run.maxRows) / shapeRatio)), run.maxColumns};
  return {run.maxRows, NearestInteger32(StoreReal(double(run.maxColumns) * shapeRatio))};
}

// A "NOVI.AUX" left from an earlier run stops the request as creating it anew would, while every
// file is still as it was. The new window is written beside its name and put in place only when
// complete.
void WriteNewWindow(Units& io, const WindowDefinition& window, const GridSize& size) {
  if (io.Exists("NOVI.AUX"))
    io.Open(kNoviUnit, "NOVI.AUX", FileStatus::New);
  io.OpenReplacement(kNoviUnit, "NOVI.AUX");
  io.Write(kNoviUnit, "(A30)", window.basinPath);
  io.Write(kNoviUnit, "(2I4,3E13.5)", size.rows, size.columns, window.cosine, window.sine,
           window.scale);
  io.Write(kNoviUnit, "(5E13.5)", window.frame);
  io.Close(kNoviUnit);
}

}  // namespace

void RequestCoarserGrid(Units& io, const CongridRun& run) {
  const WindowDefinition window = ReadWindow(io);
  WriteNewWindow(io, window, CoarserSize(run, window));
  // Only now that the new window is complete does the old one go: a failure on the way loses
  // nothing.
  io.Close(kDomainUnit, CloseStatus::Delete);
  if (io.OpenStatus(kIzvorUnit, "IZVOR.AUX", FileStatus::Old) == kStatusOk)
    io.Close(kIzvorUnit, CloseStatus::Delete);
}

}  // namespace bravelt::congrid
