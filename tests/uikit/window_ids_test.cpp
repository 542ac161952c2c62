/*
 * Pins window ids to fixed numbers with a table that sets the id the program gives beside the
 * number written by hand. The ids come from a running counter, so an entry added, dropped or
 * resized in the middle shifts those behind it and shows up from that row on. Walking the table
 * from the first id to the counter's next one proves that the rows join without a gap. The
 * remaining tests try a counter of their own and tie the size of one block to the number of
 * languages.
 */
#include "uikit/window_ids.h"

#include "foundation/language.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of the table. For a block, id and expected are its first number, and count says how far
// away the next row must start; name is used in failure messages.
struct ListedId {
    const char* name;
    int id;
    int expected;
    int count; // ids the entry holds
};

// clang-format off
#define ID(member, number) {#member, zvkIds.member.GetId(), number, 1}
// The member's name serves both as the lookup and as the failure text, so the two cannot drift
// apart. The count is typed by hand and confirmed by the row that follows: WizardPageButtons
// starts at 7057 and holds 100 ids, so WizardMenuPage must be 7157.
#define BLOCK(member, number, count) {#member, zvkIds.member.GetId(), number, count}

// Every entry of the list, in its order.
const std::vector<ListedId> listedIds = {
    ID(FindSubjectsBrowse, 6999),
    ID(LoadPhoto, 7000), ID(CaptureList, 7001), ID(CaptureAdd, 7002), ID(CaptureEdit, 7003),
    ID(CaptureDelete, 7004), ID(OpenFolder, 7005), ID(RemoveSubjects, 7006), ID(ClearSubjects, 7007),
    ID(FindSubjects, 7008), ID(FolderImageButton, 7009), ID(NewYebImageButton, 7010),
    ID(SaveYebImageButton, 7011), ID(DeleteYebImageButton, 7012), ID(SubjectList, 7013), ID(Spare7014, 7014),
    ID(QzrSoftwareLogo, 7015), ID(Spare7016, 7016), ID(MeridaneLogo, 7017), ID(ProgressCancel, 7018),
    ID(CategoryAdd, 7019), ID(CategoryChange, 7020), ID(CategoryDelete, 7021), ID(CategoryEdit, 7022),
    BLOCK(Spares7023, 7023, 26),
    ID(WizardNext, 7049), ID(WizardBack, 7050), ID(WizardOk, 7051), ID(WizardCancel, 7052), ID(WizardHelp, 7053),
    ID(WizardIconize, 7054), ID(WizardMaximize, 7055), ID(WizardClose, 7056),
    BLOCK(WizardPageButtons, 7057, 100),
    ID(WizardMenuPage, 7157), ID(WizardMenuAction, 7158), ID(WizardActionGroup1, 7159),
    ID(WizardActionGroup2, 7160), ID(WizardActionGroup3, 7161), ID(WizardExitProgram, 7162),
    BLOCK(Spares7163, 7163, 12),
    ID(SplashTimer, 7175),
    ID(DateTimePicker, 7176), ID(DateTimeTimer, 7177), ID(DateMonthList, 7178), ID(DateYearList, 7179),
    ID(DateMonthSpin, 7180), ID(DateYearSpin, 7181), ID(TimeHourList, 7182), ID(TimeMinuteList, 7183),
    ID(TimeSecondList, 7184), ID(TimeHourSpin, 7185), ID(TimeMinuteSpin, 7186), ID(TimeSecondSpin, 7187),
    BLOCK(TimeSpares, 7188, 3),
    BLOCK(Spares7191, 7191, 24),
    BLOCK(ContainerItems, 7215, 5000),
    BLOCK(Spares12215, 12215, 5),
    ID(SectorsAppend, 12220), ID(SectorsInsert, 12221), ID(SectorsRemoveSelection, 12222),
    ID(SectorsRemoveAll, 12223), ID(SectorsEdit, 12224), ID(SectorsEqualFragmentation, 12225),
    ID(SectorsPredefinedFragmentation, 12226), ID(SectorsLoad, 12227), ID(SectorsSave, 12228),
    ID(SectorsList, 12229),
    BLOCK(Spares12230, 12230, 10),
    ID(AboutChangeLanguage, 12240),
    BLOCK(AboutLanguages, 12241, 12),
    BLOCK(Spares12253, 12253, 48),
    ID(CurveWidth, 12301), ID(CurveType, 12302), ID(CurveColour, 12303), ID(CurvePoints, 12304),
    BLOCK(CurveMarkers, 12305, 10),
    ID(LogbookClear, 12315),
    ID(FrameEditorRenameFrame, 12316), ID(FrameEditorRenameSlot, 12317), ID(FrameEditorSlotUp, 12318),
    ID(FrameEditorSlotDown, 12319), ID(FrameEditorAddSlot, 12320), ID(FrameEditorChangeSlot, 12321),
    ID(FrameEditorAddFrame, 12322), ID(FrameEditorCloneFrame, 12323), ID(FrameEditorDeleteSlot, 12324),
    ID(NoiseFilterAbsolute, 12325), ID(NoiseFilterRelative, 12326), ID(NoiseFilterCorrection, 12327),
    ID(CenteringSetCenter, 12328),
    BLOCK(ViewSchemeControls, 12329, 6),
    ID(ProgramsMenu, 12335),
    ID(GoToSubjectPage, 12336),
    ID(AddSubject, 12337),
    ID(SaveSubjects, 12338),
    ID(MessageEndpoint, 12339),
    ID(VideoSlider, 12340), ID(VideoPlayStop, 12341), ID(VideoNextFrame, 12342), ID(VideoPrevFrame, 12343),
    ID(VideoPrintCurrentFrame, 12344), ID(VideoPrintSelectedFrames, 12345), ID(VideoView, 12346),
    ID(VideoViewCurrentFrame, 12347),
    ID(EntropyMaxEntropy, 12348), ID(EntropyGivenIntervals, 12349),
    ID(FrameRangeFrom, 12350), ID(FrameRangeTo, 12351),
    ID(PopupCopyToClipboard, 12352), ID(PopupSelect, 12353), ID(PopupUnselect, 12354), ID(PopupEditSectors, 12355),
    ID(ContainerScrollBar, 12356),
    ID(PopupPrintImage, 12357),
    ID(SubjectsPanelSubjectList, 12358),
    ID(SubjectsPanelCaptureList, 12359),
    ID(SubjectsPanelAddSubject, 12360),
    ID(SubjectsPanelLoadSubject, 12361),
    ID(SubjectsPanelLoadPerList, 12362),
    ID(SubjectsPanelEditSubject, 12363),
    ID(SubjectsPanelDeleteSubject, 12364),
    ID(SubjectsPanelClearList, 12365),
    ID(SubjectsPanelAddCapture, 12366),
    ID(SubjectsPanelEditCapture, 12367),
    ID(SubjectsPanelDeleteCapture, 12368),
    ID(SubjectsPanelSaveSubjects, 12369),
    ID(SubjectDataBrowse, 12370),
    ID(SubjectDataName, 12371),
    ID(SubjectDataCaptureName, 12372),
    ID(SubjectDataCaptureSet0, 12373),
    ID(SubjectDataLoadSet0, 12374),
    ID(SubjectDataCaptureSet1, 12375),
    ID(SubjectDataLoadSet1, 12376),
    ID(AnalysisParametersSet, 12377), ID(AnalysisPixelsAxisMaximum, 12378), ID(AnalysisRegionChoice, 12379),
    ID(Spare12380, 12380), ID(AnalysisIsolinePlot, 12381), ID(AnalysisFileChoice, 12382),
    ID(CalibrationImageTable, 12383),
    ID(ImageDialogSaveSpectrum, 12384),
    ID(PopupViewImage, 12385),
    ID(FileListAddFiles, 12386),
    ID(FileListAddFilesFromFolder, 12387),
    ID(FileListRemoveSelected, 12388),
    ID(FileListRemoveAll, 12389),
    ID(FileListShowFile, 12390),
    ID(AVIExtractionAllFrames, 12391),
    ID(AVIExtractionSelectedFrames, 12392),
    ID(AVIExtractionFrameRange, 12393),
    ID(ContainerSelectAll, 12394),
    ID(ContainerUnselectAll, 12395),
    ID(ContainerInvertSelection, 12396),
    ID(ContainerRemoveCurrent, 12397),
    ID(ContainerRemoveSelected, 12398),
    ID(ContainerFitToWindow, 12399),
    ID(ContainerMaximalEnlargement, 12400),
    ID(ContainerZoomIn, 12401),
    ID(ContainerZoomOut, 12402),
    ID(ContainerExtractFrames, 12403),
    ID(ContainerFitEllipse, 12404),
    ID(ContainerRotate180, 12405),
    ID(ContainerPrintAllImages, 12406),
    ID(ContainerSaveColoredImages, 12407),
    ID(ContainerEllipseForCurrentItem, 12408),
    ID(ContainerEllipseForAllItems, 12409),
    ID(ContainerRotateForCurrentItem, 12410),
    ID(ContainerRotateForAllItems, 12411),
    ID(ContainerPageViewScheme, 12412),
    ID(ContainerPageNoiseFilter, 12413),
    ID(ContainerPageCentering, 12414),
    ID(ContainerPageSectorEditor, 12415),
    ID(ContainerPageFileSetName, 12416),
    ID(ContainerPageCaptureChoice, 12417),
    ID(ContainerPageCalibrate, 12418),
    ID(ContainerPagePrint, 12419),
    ID(ContainerPageCapture, 12420),
    ID(ContainerPageLoadImages, 12421),
    ID(ContainerPageProcess, 12422),
    ID(ContainerPageProcessAgain, 12423),
    ID(ContainerPageRemoveFileSet, 12424),
    ID(ContainerPageLoadPerList, 12425),
    ID(ContainerPageContainer, 12426),
    ID(ContainerPageNotebook, 12427),
};
// clang-format on

#undef ID
#undef BLOCK

} // namespace

// Each entry has its number and starts where the one before it ends, and the
// list uses the whole range up to the counter: so no two ids meet, none is
// below the first and every block is whole.
TEST(WindowIds, FixedNumbersWithoutGapsOrOverlaps)
{
    // The id that the coming row must have. It starts at 6999 for FindSubjectsBrowse and moves on
    // by one for a single id; Spares7023 moves it by 26, from 7023 to 7049, which is WizardNext.
    int next = zvkWindowIDCounter::FirstId;
    for (const ListedId& entry : listedIds) {
        EXPECT_EQ(entry.id, entry.expected) << entry.name;
        // Differs from the check above, which trusts the written number. This one follows the sum
        // of the counts, so a wrong count fails at the next row even where the written numbers are
        // right.
        EXPECT_EQ(entry.id, next) << entry.name;
        // Goes on from the actual id and not from the expected sum, so one gap is reported by the
        // check above once and not again for each later row.
        next = entry.id + entry.count;
    }
    // The shared counter must stand right behind the last row. An entry added at the end of zvkIds
    // alone would put the counter ahead of next.
    EXPECT_EQ(zvkIds.counter.GetNext(), next) << "an entry of the list is missing here";
    // One past the last row, 12427. If an entry is appended both to the program and to the table,
    // the check before still holds, and this number has to be raised on purpose.
    EXPECT_EQ(next, 12428);
}

TEST(WindowIds, CounterTakesSinglesAndBlocksInOrder)
{
    // A fresh counter begins at the first id again, whatever zvkIds has already taken from its
    // own.
    zvkWindowIDCounter counter;
    const zvkWindowID first(counter);
    EXPECT_EQ(first.GetId(), 6999);
    // Creating an id takes a number from the counter, so the objects can be thrown away at once.
    // The loop uses up the 57 numbers 7000 to 7056 and leaves 7057 as the next.
    for (int i = 7000; i < 7057; ++i)
        (void)zvkWindowID(counter);
    // Reserve gives the first id of the block and moves the counter past its last one: 100 ids
    // from 7057 end at 7156, so the next single id is 7157.
    const zvkWindowID block = zvkWindowID::Reserve(counter, 100);
    EXPECT_EQ(block.GetId(), 7057);
    EXPECT_EQ(zvkWindowID(counter).GetId(), 7157);
}

TEST(WindowIds, LanguageChoicesHaveOneIdPerLanguage)
{
    // The spare ids start right behind the language block, so the difference is the size of that
    // block: 12253 - 12241 = 12. A new language needs a larger block, which pushes up the ids
    // behind it unless the spares shrink by as much: with 13 languages, 47 spares instead of 48
    // keep CurveWidth at 12301.
    EXPECT_EQ(zvkIds.Spares12253.GetId() - zvkIds.AboutLanguages.GetId(), zvkGetLanguageCount());
}
