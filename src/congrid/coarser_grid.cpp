// The request for a coarser grid: "NOVI.AUX" gets the window of "DOMAIN.AUX" with a smaller NR
// and NC, and "DOMAIN.AUX" and "IZVOR.AUX" are deleted so that the processing is repeated from
// an earlier phase.
#include <cmath>
#include <string>
#include <vector>

#include "congrid/congrid.h"
#include "shared/real32.h"

namespace bravelt::congrid {

namespace {

// NINT: nearest integer, half away from zero; a value beyond the 32-bit range stops.
std::int32_t Nint(float v) {
  return Trunc32(std::round(static_cast<double>(v)));
}

}  // namespace

void RequestCoarserGrid(Units& io, const CongridRun& run) {
  std::string title(30, ' ');
  float p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
  std::vector<float> ra(5, 0.0f);
  io.Open(kDomainUnit, "DOMAIN.AUX", FileStatus::Old);
  io.Read(kDomainUnit, "(A30)", title);
  io.Read(kDomainUnit, kFree, p1, p2, p3, p4, p5);
  io.Read(kDomainUnit, kFree, ra);

  // The new size keeps the shape of the window: R compares the region's NR/NC with the window's.
  const float regionRowsByWindowColumns = StoreReal(double(run.grid.nr) * p2);
  const float regionColumnsByWindowRows = StoreReal(double(run.grid.nc) * p1);
  const float r = StoreReal(double(regionRowsByWindowColumns) / regionColumnsByWindowRows);
  std::int32_t newNr = 0;
  std::int32_t newNc = 0;
  if (r <= 1.0f) {
    newNr = Nint(StoreReal(double(run.maxRows) / r));
    newNc = run.maxColumns;
  } else {
    newNr = run.maxRows;
    newNc = Nint(StoreReal(double(run.maxColumns) * r));
  }

  // A "NOVI.AUX" left from an earlier run stops the request as creating it anew would, while
  // every file is still as it was.
  if (io.Exists("NOVI.AUX"))
    io.Open(kNoviUnit, "NOVI.AUX", FileStatus::New);
  // The new window is written beside its name and put in place only when complete; the old
  // window definition is deleted only after that, so a failure on the way loses nothing.
  io.OpenReplacement(kNoviUnit, "NOVI.AUX");
  io.Write(kNoviUnit, "(A30)", title);
  io.Write(kNoviUnit, "(2I4,3E13.5)", newNr, newNc, p3, p4, p5);
  io.Write(kNoviUnit, "(5E13.5)", ra);
  io.Close(kNoviUnit);
  io.Close(kDomainUnit, CloseStatus::Delete);

  if (io.OpenStatus(kIzvorUnit, "IZVOR.AUX", FileStatus::Old) == kStatusOk) {
    io.Close(kIzvorUnit, CloseStatus::Delete);
  }
}

}  // namespace bravelt::congrid
