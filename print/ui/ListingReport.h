#pragma once
// The printed summary: the model data, loads and results listed as the Print dialog chose,
// written page by page through the listing writer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mechanics/results/ResultKey.h"
#include "print/ui/ListingWriter.h"
#include "print/ui/PrintOptions.h"
#include "resources/TextId.h"

namespace bw {

class TFrameModel;
class TResultsStore;
class TSectionLibrary;
struct TNumericsFormat;

// What the summary reads, all owned by the document and the listing view that outlive it.
struct TListingSource {
    const TFrameModel& model;
    const TResultsStore& store;
    const TSectionLibrary& sections;
    const TNumericsFormat& numbers;
    const TPrintOptions& options;
    // The keys the Print dialog offered, in its order.
    const std::vector<ResultKey>& keys;
    // The selection set of the window of the current view kind: 1 frame, 3 load, 5 plot.
    int selectionSet = 1;
};

// Makes the writer a listing writes through; by default the recording writer in the
// printer settings' listing font.
using TListingWriterFactory = std::function<std::unique_ptr<TListingWriter>(TListingContent&)>;

// The display text of a joint or member component: rotations (4..6) in the rotation unit,
// translations in the deflection unit.
std::string FormatDisplacementComponent(int component, double value, const TNumericsFormat& numbers);

class TListingReport : public TListingContent {
public:
    TListingReport(const TListingSource& source, const TFontSpec& font, const TListingWriterFactory& makeWriter = {});
    ~TListingReport() override;

    TListingWriter& Writer() override { return *writer_; }
    void PrintPage(QPainter& painter, int page) override { writer_->PrintPage(painter, page); }
    void Compose(TListingWriter& writer) override;
    // Every page keeps three lines free at its top.
    void StartPage(const QRect& text, int page) override;

    // ---- the layout every listing shares
    // A line in the listing font made bold, then the next line.
    void WriteHeading(const std::string& text);
    // Item `item` of string list `list` in italics in `column` (nothing below column 1).
    void WriteColumnHeading(int list, int item, int column, int16_t alignment);
    void WriteColumnHeading(TTextId text, int column, int16_t alignment) {
        WriteColumnHeading(text.list, text.item, column, alignment);
    }
    void WriteColumnText(const std::string& text, int column, int16_t alignment);
    void WriteColumnItem(int list, int item, int column, int16_t alignment);
    void WriteColumnItem(TTextId text, int column, int16_t alignment) {
        WriteColumnItem(text.list, text.item, column, alignment);
    }
    // A rule across the text, then the next line.
    void EndSection();
    // Under the selected-only option, whether the joint or member is selected in the window
    // of the current view kind; otherwise always.
    bool IsJointListed(int joint) const;
    bool IsMemberListed(int member) const;
    // The name of a key as headings and rows end with it.
    std::string KeyName(const ResultKey& key) const;

    // ---- model data
    void WriteModelData();
    void WriteJointCoordinates();
    // Member Geometry, then Member Types.
    void WriteMemberGeometry();
    void WriteMemberSections();
    void WriteSectionProperties();
    void WriteJointRestraints();
    void WriteJointSprings();
    void WriteJointMasses();
    // The running total of chord length times mass per length of the listed members.
    double TotalMass() const { return totalMass_; }

    // ---- loads of one case: joint, member and thermal loads
    void WriteLoads(const ResultKey& key);
    void WriteJointLoads(const ResultKey& key);
    void WriteJointLoadsHeading(const ResultKey& key);
    void WriteMemberLoads(const ResultKey& key);
    void WriteThermalLoads(const ResultKey& key);
    // The "Load" cell of joint load n of static case `loadCase`.
    std::string JointLoadName(int loadCase, int n) const;

    // ---- results
    void WriteAnalysisSettingsHeading();
    void WriteAnalysisSettings();
    // keyIndex: the key's position in the key list (1-based), 0 when grouping by member.
    void WriteDisplacementsHeading(int keyIndex, bool byMember);
    void WriteDisplacementRow(const ResultKey& key, int joint, bool byMember);
    void WriteReactionsHeading(int keyIndex, bool byMember);
    void WriteReactionRow(const ResultKey& key, int joint, bool byMember);
    void WriteReactionSums(const ResultKey& key);
    void WriteActionsHeading(int keyIndex, bool byMember);
    void WriteActionRows(const ResultKey& key, int member, bool byMember);
    void WriteDynamics();
    void WriteFrequenciesHeading();
    void WriteFrequencyRow(int mode);
    // Mode 0 leaves the mode's name out of the heading.
    void WriteModalHeading(int mode);

    const TListingSource& Source() const { return source_; }

private:
    // Compose's result part, by load case or by member.
    void WriteResultsByCase();
    void WriteResultsByMember();

    TListingSource source_;
    std::unique_ptr<TListingWriter> writer_;
    double totalMass_ = 0.0;

    // ---- model data: private helpers
    void WriteMemberTypes();
    // The joint's text and label, or the member's, left-aligned in columns 1 and 2.
    void WriteJointLeadingCells(int joint);
    void WriteMemberLeadingCells(int member);
    // When none of `records` records is listed, writes `none` (no records at all) or
    // `unlisted` and ends the section; false when there is a table to write.
    bool WriteEmptyMessage(int records, int listed, const std::string& none, const std::string& unlisted);

    // ---- loads: private helpers
    // With no loads of the case listed, the message for none at all or none listed, followed
    // by the case's name; false when there is a table to write.
    bool WriteEmptyLoadMessage(const ResultKey& key, int loads, int listed, TTextId none, TTextId unlisted);


    // ---- results: private helpers
    // The key's slot array of joint values (displacements, or reactions) when the key has
    // results and the array holds the joint; none otherwise.
    const std::vector<float>* JointValues(const ResultKey& key, int joint, bool reactions) const;
    // Heading, columns and column headings of Joint Displacements or Joint Reactions, by
    // load case with the name of key `keyIndex`; the six component names from `firstComponent` on.
    void WriteJointTableHeading(const std::string& title, int keyIndex, TTextId firstComponent, bool byMember);
    // One joint's six values for one key, in the joint's axes; with `withCase` the key's
    // name in column 3.
    void WriteJointValueRow(const ResultKey& key, int joint, bool withCase, bool reactions);
    // The six end actions of one member end on the current line, from column `first`.
    void WriteEndActions(const float actions[6], int first);
    int ModeCount() const;
};

}  // namespace bw
