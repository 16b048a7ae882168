// The road of one region on the example basin LAGUNA (examples/): TRIVO, CONGRID 0, RAVEL5,
// EDDY 1 and ZANTEK run one after another in one directory, as tools/run-example runs them.
// The example's field files were made from chosen amplitudes 0.8, 1.5, 0.6 of DRAGA1..3 and a
// half-life of 3 days; the fit has to find them again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shared/record.h"
#include "testlib.h"

namespace fs = std::filesystem;
using bravelt::FormatRecords;
using bravelt::test::Records;
using bravelt::test::RunResult;
using bravelt::test::WorkDir;

namespace {

constexpr int kRows = 25;     // the region after TRIVO's shrinking
constexpr int kColumns = 19;  // records of a row: (5E12.6) 4, (10E8.2) 2
constexpr double kAmplitude[3] = {0.8, 1.5, 0.6};
constexpr double kHalfLifeDays = 3.0;

void CopyExample(const WorkDir& dir) {
  const fs::path examples(BRAVELT_EXAMPLES_DIR);
  fs::copy(examples / "DOC", dir.File("DOC"), fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(examples)) {
    std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".AUX" || ext == ".DAT"))
      fs::copy_file(entry.path(), dir.File(entry.path().filename().string()));
  }
}

// The values of fixed-width fields of some records, as a formatted read gives them.
std::vector<float> Fields(const std::vector<std::string>& records, std::size_t first,
                          std::size_t count, std::size_t width) {
  std::vector<float> values;
  for (std::size_t r = first; r < first + count && r < records.size(); ++r)
    for (std::size_t k = 0; k + width <= records[r].size(); k += width)
      values.push_back(std::strtof(records[r].substr(k, width).c_str(), nullptr));
  return values;
}

// A CurrentField file: U row, V row for each grid row; NR * NC values of each, U first.
std::vector<float> CurrentField(const WorkDir& dir, const std::string& name) {
  return Fields(Records(dir.Read(name)), 0, 4 * kRows, 8);
}

// Solves the 3 x 3 system m x = r by Cramer's rule.
std::vector<double> Solve3(const double m[3][3], const double r[3]) {
  auto det = [](const double q[3][3]) {
    return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
           q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
           q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
  };
  std::vector<double> x(3);
  for (int c = 0; c < 3; ++c) {
    double mc[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) mc[i][j] = j == c ? r[i] : m[i][j];
    x[static_cast<std::size_t>(c)] = det(mc) / det(m);
  }
  return x;
}

// The amplitudes a of DRAGA.AUX = DRAGA0 + a1 DRAGA1 + a2 DRAGA2 + a3 DRAGA3, by least squares.
std::vector<double> FittedAmplitudes(const WorkDir& dir) {
  std::vector<float> fitted = CurrentField(dir, "DRAGA.AUX");
  std::vector<std::vector<float>> p;
  for (const char* name : {"DRAGA0.AUX", "DRAGA1.AUX", "DRAGA2.AUX", "DRAGA3.AUX"})
    p.push_back(CurrentField(dir, name));
  EXPECT_EQ(fitted.size(), std::size_t{2 * kRows * kColumns});
  double m[3][3] = {}, r[3] = {};
  for (std::size_t k = 0; k < fitted.size(); ++k)
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) m[i][j] += double(p[i + 1][k]) * p[j + 1][k];
      r[i] += double(p[i + 1][k]) * (double(fitted[k]) - p[0][k]);
    }
  return Solve3(m, r);
}

int RecordsStartingWith(const std::vector<std::string>& records, const std::string& prefix) {
  int n = 0;
  for (const auto& r : records) n += r.rfind(prefix, 0) == 0;
  return n;
}

// The bundled files hold the values in the text their formats give, as the suite's writer
// prints them (no zero before the point, the mantissa rounded from the stored value).
TEST(ExampleFiles, AreWrittenInTheirRecordFormats) {
  WorkDir dir;
  CopyExample(dir);

  std::vector<std::string> traint = Records(dir.Read("TRAINT.AUX"));
  ASSERT_EQ(traint.size(), std::size_t{1 + 4 * kRows});
  for (int row = 0; row < kRows; ++row) {
    std::size_t first = 1 + 4 * static_cast<std::size_t>(row);
    std::vector<float> values = Fields(traint, first, 4, 12);
    ASSERT_EQ(values.size(), std::size_t{kColumns});
    std::vector<std::string> expected(traint.begin() + static_cast<long>(first),
                                      traint.begin() + static_cast<long>(first) + 4);
    EXPECT_EQ(FormatRecords("(5E12.6)", values), expected) << "TRAINT.AUX row " << row + 1;
  }

  for (const char* name : {"DRAGA0.AUX", "DRAGA1.AUX", "DRAGA2.AUX", "DRAGA3.AUX"}) {
    std::vector<std::string> field = Records(dir.Read(name));
    ASSERT_EQ(field.size(), std::size_t{4 * kRows}) << name;
    for (std::size_t first = 0; first < field.size(); first += 2) {
      std::vector<float> values = Fields(field, first, 2, 8);
      ASSERT_EQ(values.size(), std::size_t{kColumns}) << name;
      std::vector<std::string> expected{field[first], field[first + 1]};
      EXPECT_EQ(FormatRecords("(10E8.2)", values), expected) << name << " record " << first + 1;
    }
  }

  std::vector<std::string> temel = Records(dir.Read("TEMEL1.AUX"));
  ASSERT_EQ(temel.size(), 1u);
  EXPECT_EQ(FormatRecords("(3E15.6)", Fields(temel, 0, 1, 15)), temel);
}

TEST(ExampleRoad, EveryStepEndsWellAndWritesItsFiles) {
  WorkDir dir;
  CopyExample(dir);

  // TRIVO: the region reaches beyond the frame (one pause), the window is shrunk.
  RunResult r = bravelt::test::Run("trivo", dir, "\n\n\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  for (const char* name :
       {"GEOMET.AUX", "USERM.AUX", "PIER.AUX", "GRANICA.AUX", "OTOK.AUX", "POMOC.AUX"})
    EXPECT_TRUE(dir.Exists(name)) << "TRIVO did not write " << name;
  EXPECT_FALSE(dir.Exists("IZVOR.AUX"));
  EXPECT_EQ(Records(dir.Read("DOMAIN.AUX")).size(), 4u) << "record 4 of DOMAIN.AUX";

  // CONGRID 0: the open boundary and the closed region; the mesh fits.
  r = bravelt::test::Run("congrid", dir, "", {"0"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  ASSERT_TRUE(dir.Exists("IZVOR.AUX"));
  ASSERT_TRUE(dir.Exists("OPBOUN.AUX"));
  EXPECT_FALSE(dir.Exists("NOVI.AUX"));
  EXPECT_TRUE(dir.Exists("DOMAIN.AUX"));
  std::vector<std::string> izvor = Records(dir.Read("IZVOR.AUX"));
  ASSERT_EQ(izvor.size(), std::size_t{2 + kRows});
  EXPECT_EQ(izvor[0].substr(0, 8), "  25  19");
  EXPECT_EQ(Records(dir.Read("OPBOUN.AUX")).size(), 1u);

  // The bundled grids are this region: ADJUST.AUX, CENTRE.AUX (but its eddy marks) and
  // ZATON.AUX hold the cell codes of IZVOR.AUX.
  std::vector<std::string> adjust = Records(dir.Read("ADJUST.AUX"));
  std::vector<std::string> centre = Records(dir.Read("CENTRE.AUX"));
  std::vector<std::string> zaton = Records(dir.Read("ZATON.AUX"));
  ASSERT_GE(adjust.size(), std::size_t{2 + kRows});
  ASSERT_GE(centre.size(), std::size_t{2 + kRows});
  ASSERT_GE(zaton.size(), std::size_t{1 + kRows});
  int marks = 0;
  for (int i = 0; i < kRows; ++i) {
    const std::string& row = izvor[2 + static_cast<std::size_t>(i)];
    EXPECT_EQ(adjust[2 + static_cast<std::size_t>(i)], row) << "ADJUST.AUX row " << i + 1;
    EXPECT_EQ(zaton[1 + static_cast<std::size_t>(i)], row) << "ZATON.AUX row " << i + 1;
    const std::string& eddy = centre[2 + static_cast<std::size_t>(i)];
    ASSERT_EQ(eddy.size(), row.size());
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (eddy[j] == '4') {
        ++marks;
        EXPECT_EQ(row[j], '1') << "eddy mark off the plain water cells";
      } else {
        EXPECT_EQ(eddy[j], row[j]) << "CENTRE.AUX row " << i + 1;
      }
    }
  }
  EXPECT_EQ(marks, 5);

  // RAVEL5: the half-life and the amplitudes come out as chosen; the flow through the mouth
  // leaves the bay.
  r = bravelt::test::Run("ravel5", dir);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string line = "The prediction of extinction constant is: ";
  std::size_t at = r.out.find(line);
  ASSERT_NE(at, std::string::npos) << r.out;
  ASSERT_EQ(r.out.substr(at + line.size() + 8, 6), " days.");
  double days = std::strtod(r.out.substr(at + line.size(), 8).c_str(), nullptr);
  EXPECT_NEAR(days, kHalfLifeDays, 0.05);
  ASSERT_TRUE(dir.Exists("DRAGA.AUX"));
  std::vector<double> a = FittedAmplitudes(dir);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], kAmplitude[k], 0.02) << "amplitude " << k + 1;
  std::vector<std::string> opboun = Records(dir.Read("OPBOUN.AUX"));
  std::vector<std::string> rest = Records(dir.Read("REST.AUX"));
  ASSERT_EQ(opboun.size(), 1u);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(opboun[0].size(), 49u);
  EXPECT_EQ(opboun[0].substr(0, 24), "  24   3   0   1   1  15");
  EXPECT_EQ(opboun[0].substr(37), "   1   1   0") << "outflow, boundary type 1";
  EXPECT_GT(std::strtod(rest[0].substr(24, 13).c_str(), nullptr), 0.0);

  // EDDY 1: nothing where islands exist; with OTOK.AUX set aside the solver's input.
  r = bravelt::test::Run("eddy", dir, "", {"1"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_FALSE(dir.Exists("DESNA.AUX"));
  EXPECT_FALSE(dir.Exists("PARAM.AUX"));
  fs::rename(dir.File("OTOK.AUX"), dir.File("OTOK.SAV"));
  r = bravelt::test::Run("eddy", dir, "", {"1"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  fs::rename(dir.File("OTOK.SAV"), dir.File("OTOK.AUX"));
  std::vector<std::string> desna = Records(dir.Read("DESNA.AUX"));
  ASSERT_GE(desna.size(), 2u);
  EXPECT_EQ(desna[0], "   1");
  int full = 0;
  for (std::size_t k = 1; k < desna.size(); ++k)
    for (std::size_t p = 0; p + 10 <= desna[k].size(); p += 10)
      full += desna[k].substr(p, 10) == " .1000E+01";
  EXPECT_EQ(full, 5) << "one weight 1 per eddy mark";
  EXPECT_EQ(dir.Read("PARAM.AUX"), "   1   0   0   0   0   0   0   0   0   0   0\r\n");

  // ZANTEK: the concentration field's grid with its stations (2 B, 1 Q, 5 S).
  r = bravelt::test::Run("zantek", dir, "Y\nN\nN\nLAGUNA\nN\n1.0\nLAGUNA bay\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  ASSERT_TRUE(dir.Exists("LAGUNA.WPG"));
  EXPECT_NE(r.out.find("LAGUNA.WPG"), std::string::npos);
  std::vector<std::string> plot = Records(dir.Read("LAGUNA.WPG"));
  ASSERT_GT(plot.size(), 3u);
  EXPECT_EQ(plot[0], "\"IP603,521,7721,7639;SC   0  28   0  28;\"");
  EXPECT_EQ(plot[1], "\"PA,  7.00 16.80;SP1;\"");
  EXPECT_EQ(RecordsStartingWith(plot, "\"CI"), 7) << "circles of the B and S stations";
  for (const char* label : {"B1\x03\"", "B2\x03\"", "Q1\x03\""})
    EXPECT_EQ(RecordsStartingWith(plot, std::string("\"CS30;SI0.27,0.54;LB") + label), 1) << label;
  EXPECT_EQ(RecordsStartingWith(plot, "\"CS30;SI0.27,0.54;LBS \x03\""), 5);
}

// Every file of the directory (sub-directories included) with its bytes.
std::map<std::string, std::string> Contents(const WorkDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
    if (entry.is_regular_file()) {
      const std::string name = fs::relative(entry.path(), dir.Path()).string();
      files[name] = dir.Read(name);
    }
  return files;
}

// A directory is laid out for one region: a program run again where the road has already run
// stops at the first work file it creates anew, which exists, and leaves every file as it was.
TEST(ExampleRoad, ASecondRunInAUsedDirectoryStopsOnAFileThatExists) {
  struct Step {
    std::string program;
    std::vector<std::string> args;
    std::string input;
    std::string existing;  // the file of the stop message
  };
  const std::vector<Step> steps = {
      {"trivo", {}, "\n\n\n", "OTOK.AUX"},
      {"congrid", {"0"}, "", "OPBOUN.AUX"},
      {"ravel5", {}, "", "DRAGA.AUX"},
  };
  WorkDir dir;
  CopyExample(dir);
  for (const Step& step : steps) {
    RunResult r = bravelt::test::Run(step.program, dir, step.input, step.args);
    ASSERT_EQ(r.status, 0) << step.program << ": " << r.out << r.err;
  }
  const std::map<std::string, std::string> before = Contents(dir);
  for (const Step& step : steps) {
    RunResult r = bravelt::test::Run(step.program, dir, step.input, step.args);
    EXPECT_EQ(r.status, 1) << step.program;
    EXPECT_NE(r.err.find("run-time error F6302: OPEN(" + step.existing + ")"), std::string::npos)
        << step.program << ": " << r.err;
    EXPECT_EQ(Contents(dir), before) << step.program << " changed the files of the directory";
  }
}

}  // namespace
