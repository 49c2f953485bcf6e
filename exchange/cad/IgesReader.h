#pragma once
// Reading an IGES file entity by entity. Rational B-spline surfaces (type 128) are kept
// with their control net, knots and parameter range; copious data (106) keeps its first
// 80 points; every other entity is parsed only to be skipped.
//
// Nothing read from the file is trusted: a surface whose counts are not whole numbers,
// do not fit the file or end early is marked malformed and never stored.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/files/BinaryDataFile.h"

namespace bw {

// The name of an entity type, for the reader's progress texts.
std::string IgesEntityTypeName(int type);

class TIgesEntity {
public:
    virtual ~TIgesEntity() = default;
    // Sets the type and its name.
    void SetType(int type);
    int Type() const { return type_; }
    const std::string& Name() const { return name_; }
    // The record delimiter was read.
    virtual void Finish() {}
    // Parameter `index` counted from 1 after the type number; 1 when it was taken.
    virtual int SetParameter(int index, double value) {
        (void)index;
        (void)value;
        return 1;
    }
    // A new entity of this class begins.
    virtual void Reset() {}
    // Parameters that may still come, at most (the reader sets it from the bytes left).
    void SetParameterLimit(std::size_t limit) { parameterLimit_ = limit; }

protected:
    std::size_t parameterLimit_ = SIZE_MAX;

private:
    int type_ = 0;
    std::string name_;
};

struct TIgesControlPoint {
    double x = 0.0, y = 0.0, z = 0.0, w = 0.0;
};

class TIgesBSplineSurface : public TIgesEntity {
public:
    // Largest upper index taken in either direction.
    static constexpr int kMaxUpperIndex = 9999;

    void Finish() override;
    int SetParameter(int index, double value) override;
    void Reset() override;

    // Counts, or the file's values, read so far; all 0 until the four were read.
    int K1() const { return k1_; }
    int K2() const { return k2_; }
    int M1() const { return m1_; }
    int M2() const { return m2_; }
    double U0() const { return range_[0]; }
    double U1() const { return range_[1]; }
    double V0() const { return range_[2]; }
    double V1() const { return range_[3]; }
    // Point (i, j), i along the first parameter; zeros outside the net.
    TIgesControlPoint Point(int i, int j) const;
    void SetPoint(int i, int j, const TIgesControlPoint& p);
    // Knot k of a sequence counted from 0; 0 at or past its end.
    double FirstKnot(int k) const;
    double SecondKnot(int k) const;
    std::size_t FirstKnotCount() const { return firstKnots_.size(); }
    std::size_t SecondKnotCount() const { return secondKnots_.size(); }
    // The counts were unusable or the record ended before its last parameter.
    bool Malformed() const { return malformed_; }
    // The whole record was read and its counts are usable.
    bool Complete() const { return complete_; }

private:
    bool SetCounts();
    // The number of parameters after the type of a complete record.
    int LastIndex() const;

    double read_[4]{};  // K1, K2, M1, M2 as read
    int k1_ = 0, k2_ = 0, m1_ = 0, m2_ = 0;
    bool counted_ = false;
    bool malformed_ = false;
    bool complete_ = false;
    int lastSet_ = 0;
    std::vector<std::vector<TIgesControlPoint>> net_;  // row i, column j
    std::vector<double> firstKnots_, secondKnots_;
    std::array<double, 4> range_{};  // U0, U1, V0, V1
};

class TIgesCopiousData : public TIgesEntity {
public:
    static constexpr int kMaxPoints = 80;
    int SetParameter(int index, double value) override;
    void Reset() override;
    int Interpretation() const { return ip_; }
    int Count() const { return n_; }
    double CommonZ() const { return zt_; }
    // The first 80 points; later ones are not kept.
    const std::array<std::array<double, 3>, kMaxPoints>& Points() const { return points_; }

private:
    void Set(int point, int axis, double value);
    int ip_ = 0;
    int n_ = 0;
    double zt_ = 0.0;
    std::array<std::array<double, 3>, kMaxPoints> points_{};
};

class TIgesGlobalSection {
public:
    static constexpr int kSlots = 25;
    static constexpr std::size_t kSlotLength = 31;
    char ParameterDelimiter() const { return parameterDelimiter_; }
    char RecordDelimiter() const { return recordDelimiter_; }
    // Global parameter k (3 to 25), strings without their count prefix.
    const std::string& Slot(int k) const;
    // Slot 18 (YYMMDD.HHNNSS, or YYYYMMDD.HHNNSS) as "HH:NN.SS on DD-MM-YYYY."; two-digit
    // years below 70 are taken as 20YY. Unchanged when it is not a date.
    void DateText();

protected:
    char parameterDelimiter_ = '#';
    char recordDelimiter_ = '#';
    std::array<std::string, kSlots + 1> slots_;  // [0] unused
};

class TIgesReader : public TIgesGlobalSection {
public:
    // Reads `file`, whose path is set; a file opened here is closed with the reader.
    explicit TIgesReader(TBinaryDataFile& file);
    ~TIgesReader();
    TIgesReader(const TIgesReader&) = delete;
    TIgesReader& operator=(const TIgesReader&) = delete;

    // Open, start, global and directory sections in turn; 1 only when all four worked.
    int Prepare();
    int Open();
    int ReadStartSection();
    int ReadGlobalSection();
    int CountDirectoryEntries();
    // The next entity with all its parameters, or none at the end of the parameter
    // section or on a read error.
    TIgesEntity* ReadNextEntity();
    // Lines until the terminate line or the end of the file, then the file is closed; 1
    // when either was met.
    int ReadTerminateSection();
    // Ten fields of eight columns from each line; a letter opening a field is read as a
    // space.
    void ParseDirectoryEntry(const std::string& line1, const std::string& line2);
    const std::array<int32_t, 20>& DirectoryFields() const { return fields_; }

    int DirectoryCount() const { return directoryCount_; }
    int LineLength() const { return lineLength_; }

private:
    bool ReadLine(std::string& line);
    bool StepBack(int lines);

    TBinaryDataFile& file_;
    bool opened_ = false;
    int lineLength_ = 82;
    bool crLf_ = false;
    int directoryCount_ = 0;
    TIgesEntity* current_ = nullptr;
    TIgesEntity other_;
    TIgesBSplineSurface surface_;
    TIgesCopiousData copious_;
    std::array<int32_t, 20> fields_{};
};

// The surfaces kept from IGES files, at most 200, numbered from 1.
class TIgesSurfaceStore {
public:
    static constexpr int kCapacity = 200;
    void Clear() { surfaces_.clear(); }
    // Keeps a copy of a type-128 entity; any other type and a full store are ignored.
    // The new count.
    int Add(const TIgesEntity& entity);
    int Count() const { return static_cast<int>(surfaces_.size()); }
    int CountOfType(int type) const;
    // Entry n (from 1), or none.
    const TIgesBSplineSurface* Entry(int n) const;

private:
    std::vector<std::unique_ptr<TIgesBSplineSurface>> surfaces_;
};

// The program's one store; the drawing import's geometry clearing empties it.
TIgesSurfaceStore& IgesSurfaceStore();
// The rational B-spline surfaces in the program's store, and a copy of the n-th of them
// (from 1, in store order); false and `surface` untouched outside 1..count.
int CountIGESSurfaces();
bool GetIGESSurface(int n, TIgesBSplineSurface& surface);

}  // namespace bw
