#pragma once
// The archive exchange file: a line-oriented text of keyword records that another
// analysis program reads and writes. One translator reads an archive into a model or
// writes a model as an archive; it tells the user, through the message boxes, about
// everything the other side cannot take over.
//
// Reading is meant for a scratch model: an error in the file, or a Cancel in one of the
// questions, answers 0 and leaves the scratch model half read, for the caller to drop.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/files/TextDataFile.h"
#include "exchange/archive/ArchiveRecords.h"
#include "resources/TextId.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

class TArchiveTranslator : public TTextDataFile {
public:
    // For reading into `model`, which the reader expects freshly emptied.
    TArchiveTranslator(TBinaryDataFile& file, TFrameModel& model, const TSectionLibrary& sections);
    // For writing `model`.
    TArchiveTranslator(TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections);

    // 1 when the file was read to its end; 0 after a file error, an error in the file or a
    // Cancel, each told to the user.
    virtual int Import();
    // 1 when the file was written; 0 after a reported file error.
    virtual int Export();
    int ReadFile() override { return Import(); }
    int WriteFile() override { return Export(); }

private:
    class TFields;

    // Messages: an error stops the import; a warning lets it go on; a question (stop icon)
    // and a caution (exclamation) stop it on Cancel. A warning or caution is shown once
    // per operation: a file repeats them line after line.
    void Error(const std::string& text);
    void Notice(const std::string& text);  // an error's box without the stop
    void Warning(const std::string& text);
    void AskContinue(const std::string& text);
    void Caution(const std::string& text);
    void InvalidRecord(TTextId message, const TFields& f);

    // Reading.
    bool NextLine(std::string& line, bool& endedFile);
    void ReadRecord(const std::string& line);
    void ReadUnit(const TFields& f);
    void ReadType(const TFields& f);
    void ReadVert(const TFields& f);
    void ReadNode(const TFields& f);
    void ReadSpring(const TFields& f);
    void ReadSlave(const TFields& f);
    void ReadMember(const TFields& f);
    void ReadMemberType(const TFields& f);
    void ReadProperty(const TFields& f);
    void ReadNodeMass(const TFields& f);
    void ReadCase(const TFields& f);
    void ReadGravity(const TFields& f);
    void ReadNodeLoad(const TFields& f);
    void ReadMemberLoad(const TFields& f);
    void ReadNodeDisplacement(const TFields& f);
    void ReadCombination(const TFields& f);
    // The joint or member of an archive number; 0, after the error, when none was read.
    int NodeOf(int32_t number, const TFields& f);
    int MemberOf(int32_t number, const TFields& f);
    // The case the loads of the next record go into; 0 when no case can be made.
    int TargetCase();
    // The case made for the CASE title waiting: it is named and takes the archive's number.
    void TakeTitle(int caseNumber);
    bool FindArchiveSection(const std::string& archiveName, SectionRef& ref) const;
    void DropPlaceholderSections();

    // Writing.
    void NumberSections();
    void Field(const std::string& text) { WriteTextField(text, Separator::Space); }
    void Int(int32_t value) { WriteLongField(value, Separator::Space); }
    void Real(double value) { WriteRealField(static_cast<float>(value), Separator::Space); }
    void EndLine(const std::string& last = {}) { WriteTextField(last, Separator::LineFeed); }
    void WriteUnit();
    void WriteVert();
    void WriteNode(int j);
    void WriteMember(int m);
    void WriteProperties();
    void WriteMaterial();
    void WriteMemberTypes();
    void WriteSprings();
    void WriteSlaves();
    void WriteNodeMasses();
    void WarnNodeDisplacements();
    void WriteCase(int c);
    void WriteGravity();
    void WriteCombination(int c);
    void WriteNodeLoads(int c);
    void WriteMemberLoads(int c);

    TBinaryDataFile& file_;
    TFrameModel* target_ = nullptr;  // reading only
    const TFrameModel& model_;
    const TSectionLibrary& sections_;

    bool abort_ = false;
    bool titlePending_ = true;
    bool initialCaseUnused_ = true;
    std::string caseTitle_;
    int currentCase_ = 0;  // the case that took the last title
    std::optional<int32_t> archiveCase_;  // the number of the CASE record whose title waits
    std::array<bool, 6> inactiveDof_{};
    archive::TUnitSet units_;
    std::unordered_map<int32_t, int> nodeMap_;
    std::unordered_map<int32_t, int> memberMap_;
    // Archive case number -> the model's case that its CASE record made.
    std::unordered_map<int32_t, int> caseMap_;
    // Section (group, section) -> property number; the property numbers in order.
    std::map<std::pair<int32_t, int32_t>, int> propertyMap_;
    std::set<std::string> shown_;
};

// The document's import and export: the whole file read into `model` (emptied first),
// or `model` written.
int ImportArchive(TBinaryDataFile& file, TFrameModel& model, const TSectionLibrary& sections);
int ExportArchive(TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections);

}  // namespace bw
