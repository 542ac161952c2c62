#pragma once
// Every fixed control and command id of the program, in the order the
// counter hands them out (uikit/window_id.h). The numbers in the comments are
// the ids that owners, peers and stored settings rely on: none of them may
// move. A module that needs an id renames a spare or appends at the end; a
// run of spares is split where one of them is taken.
#include "uikit/window_id.h"

struct zvkWindowIDList {
    zvkWindowIDCounter counter;

    zvkWindowID FindSubjectsBrowse{counter}; // 6999, the find-subjects dialog's Browse button

    // The load page and its tabs.
    zvkWindowID LoadPhoto{counter};            // 7000, personal-data tab
    zvkWindowID CaptureList{counter};          // 7001, captures tab
    zvkWindowID CaptureAdd{counter};           // 7002
    zvkWindowID CaptureEdit{counter};          // 7003
    zvkWindowID CaptureDelete{counter};        // 7004
    zvkWindowID OpenFolder{counter};           // 7005
    zvkWindowID RemoveSubjects{counter};       // 7006
    zvkWindowID ClearSubjects{counter};        // 7007
    zvkWindowID FindSubjects{counter};         // 7008
    zvkWindowID FolderImageButton{counter};    // 7009
    zvkWindowID NewYebImageButton{counter};    // 7010
    zvkWindowID SaveYebImageButton{counter};   // 7011
    zvkWindowID DeleteYebImageButton{counter}; // 7012
    zvkWindowID SubjectList{counter};          // 7013
    zvkWindowID Spare7014{counter};
    zvkWindowID QzrSoftwareLogo{counter}; // 7015
    zvkWindowID Spare7016{counter};
    zvkWindowID MeridaneLogo{counter};   // 7017
    zvkWindowID ProgressCancel{counter}; // 7018, the progress dialog's Cancel button

    // The category control and its editing dialog.
    zvkWindowID CategoryAdd{counter};    // 7019
    zvkWindowID CategoryChange{counter}; // 7020
    zvkWindowID CategoryDelete{counter}; // 7021
    zvkWindowID CategoryEdit{counter};   // 7022

    zvkWindowID Spares7023{zvkWindowID::Reserve(counter, 26)}; // 7023 - 7048

    // Every wizard window.
    zvkWindowID WizardNext{counter};                                   // 7049, button and menu item
    zvkWindowID WizardBack{counter};                                   // 7050, button and menu item
    zvkWindowID WizardOk{counter};                                     // 7051
    zvkWindowID WizardCancel{counter};                                 // 7052
    zvkWindowID WizardHelp{counter};                                   // 7053
    zvkWindowID WizardIconize{counter};                                // 7054
    zvkWindowID WizardMaximize{counter};                               // 7055, maximize and restore
    zvkWindowID WizardClose{counter};                                  // 7056
    zvkWindowID WizardPageButtons{zvkWindowID::Reserve(counter, 100)}; // 7057 - 7156, one per page index
    zvkWindowID WizardMenuPage{counter};                               // 7157
    zvkWindowID WizardMenuAction{counter};                             // 7158
    zvkWindowID WizardActionGroup1{counter};                           // 7159, the application's
    zvkWindowID WizardActionGroup2{counter};                           // 7160, the application's
    zvkWindowID WizardActionGroup3{counter};                           // 7161, holds the exit item
    zvkWindowID WizardExitProgram{counter};                            // 7162

    zvkWindowID Spares7163{zvkWindowID::Reserve(counter, 12)}; // 7163 - 7174

    zvkWindowID SplashTimer{counter}; // 7175

    // The date-time control and its pickers.
    zvkWindowID DateTimePicker{counter};                      // 7176, the control's picker button
    zvkWindowID DateTimeTimer{counter};                       // 7177, kept for a timer; no window uses it
    zvkWindowID DateMonthList{counter};                       // 7178
    zvkWindowID DateYearList{counter};                        // 7179
    zvkWindowID DateMonthSpin{counter};                       // 7180
    zvkWindowID DateYearSpin{counter};                        // 7181
    zvkWindowID TimeHourList{counter};                        // 7182
    zvkWindowID TimeMinuteList{counter};                      // 7183
    zvkWindowID TimeSecondList{counter};                      // 7184
    zvkWindowID TimeHourSpin{counter};                        // 7185
    zvkWindowID TimeMinuteSpin{counter};                      // 7186
    zvkWindowID TimeSecondSpin{counter};                      // 7187
    zvkWindowID TimeSpares{zvkWindowID::Reserve(counter, 3)}; // 7188 - 7190, the time panel's; unused

    zvkWindowID Spares7191{zvkWindowID::Reserve(counter, 24)}; // 7191 - 7214

    zvkWindowID ContainerItems{zvkWindowID::Reserve(counter, 5000)}; // 7215 - 12214, the image container's items

    zvkWindowID Spares12215{zvkWindowID::Reserve(counter, 5)}; // 12215 - 12219

    // The sector editor.
    zvkWindowID SectorsAppend{counter};                  // 12220
    zvkWindowID SectorsInsert{counter};                  // 12221
    zvkWindowID SectorsRemoveSelection{counter};         // 12222
    zvkWindowID SectorsRemoveAll{counter};               // 12223
    zvkWindowID SectorsEdit{counter};                    // 12224
    zvkWindowID SectorsEqualFragmentation{counter};      // 12225
    zvkWindowID SectorsPredefinedFragmentation{counter}; // 12226
    zvkWindowID SectorsLoad{counter};                    // 12227
    zvkWindowID SectorsSave{counter};                    // 12228
    zvkWindowID SectorsList{counter};                    // 12229

    zvkWindowID Spares12230{zvkWindowID::Reserve(counter, 10)}; // 12230 - 12239

    // The About dialog.
    zvkWindowID AboutChangeLanguage{counter}; // 12240, the "Change..." button

    // One per language of the language table, so that every language has an
    // id of its own (ten would give the last two the ids that follow).
    zvkWindowID AboutLanguages{zvkWindowID::Reserve(counter, 12)}; // 12241 - 12252

    zvkWindowID Spares12253{zvkWindowID::Reserve(counter, 48)}; // 12253 - 12300

    // The curve style dialog.
    zvkWindowID CurveWidth{counter};                             // 12301
    zvkWindowID CurveType{counter};                              // 12302
    zvkWindowID CurveColour{counter};                            // 12303
    zvkWindowID CurvePoints{counter};                            // 12304
    zvkWindowID CurveMarkers{zvkWindowID::Reserve(counter, 10)}; // 12305 - 12314

    zvkWindowID LogbookClear{counter}; // 12315, the logbook window's clear command

    // The frame editor's commands.
    zvkWindowID FrameEditorRenameFrame{counter}; // 12316
    zvkWindowID FrameEditorRenameSlot{counter};  // 12317
    zvkWindowID FrameEditorSlotUp{counter};      // 12318
    zvkWindowID FrameEditorSlotDown{counter};    // 12319
    zvkWindowID FrameEditorAddSlot{counter};     // 12320
    zvkWindowID FrameEditorChangeSlot{counter};  // 12321
    zvkWindowID FrameEditorAddFrame{counter};    // 12322
    zvkWindowID FrameEditorCloneFrame{counter};  // 12323
    zvkWindowID FrameEditorDeleteSlot{counter};  // 12324

    // The noise-filter panel's check boxes.
    zvkWindowID NoiseFilterAbsolute{counter};   // 12325
    zvkWindowID NoiseFilterRelative{counter};   // 12326
    zvkWindowID NoiseFilterCorrection{counter}; // 12327

    zvkWindowID CenteringSetCenter{counter}; // 12328, the centering panel's Set center button

    // The view-scheme strip: the colouring choice, then the sectors, ellipse,
    // noise, capture-mode and list-view buttons.
    zvkWindowID ViewSchemeControls{zvkWindowID::Reserve(counter, 6)}; // 12329 - 12334

    // The main window of the subject programs.
    zvkWindowID ProgramsMenu{counter};    // 12335, the programs menu's button
    zvkWindowID GoToSubjectPage{counter}; // 12336, action menu item
    zvkWindowID AddSubject{counter};      // 12337, action menu item
    zvkWindowID SaveSubjects{counter};    // 12338, action menu item
    zvkWindowID MessageEndpoint{counter}; // 12339, the program's own messaging endpoint

    // The video window: its controller's slider and buttons, then its popup
    // menu's commands.
    zvkWindowID VideoSlider{counter};              // 12340
    zvkWindowID VideoPlayStop{counter};            // 12341
    zvkWindowID VideoNextFrame{counter};           // 12342
    zvkWindowID VideoPrevFrame{counter};           // 12343
    zvkWindowID VideoPrintCurrentFrame{counter};   // 12344
    zvkWindowID VideoPrintSelectedFrames{counter}; // 12345
    zvkWindowID VideoView{counter};                // 12346
    zvkWindowID VideoViewCurrentFrame{counter};    // 12347

    // The parameters dialog's two ways of taking the entropy: the search of
    // the maximum, then the given interval count.
    zvkWindowID EntropyMaxEntropy{counter};     // 12348
    zvkWindowID EntropyGivenIntervals{counter}; // 12349

    // The frame range's fields.
    zvkWindowID FrameRangeFrom{counter}; // 12350
    zvkWindowID FrameRangeTo{counter};   // 12351

    // The data window's popup commands.
    zvkWindowID PopupCopyToClipboard{counter}; // 12352
    zvkWindowID PopupSelect{counter};          // 12353
    zvkWindowID PopupUnselect{counter};        // 12354
    zvkWindowID PopupEditSectors{counter};     // 12355

    zvkWindowID ContainerScrollBar{counter}; // 12356, the image container's vertical scroll bar

    // The image window's popup command.
    zvkWindowID PopupPrintImage{counter}; // 12357

    // The subjects panel: its two lists, the subject buttons, then the
    // capture buttons. The subject page's menu items share the buttons' ids.
    zvkWindowID SubjectsPanelSubjectList{counter};   // 12358
    zvkWindowID SubjectsPanelCaptureList{counter};   // 12359
    zvkWindowID SubjectsPanelAddSubject{counter};    // 12360
    zvkWindowID SubjectsPanelLoadSubject{counter};   // 12361
    zvkWindowID SubjectsPanelLoadPerList{counter};   // 12362
    zvkWindowID SubjectsPanelEditSubject{counter};   // 12363
    zvkWindowID SubjectsPanelDeleteSubject{counter}; // 12364
    zvkWindowID SubjectsPanelClearList{counter};     // 12365
    zvkWindowID SubjectsPanelAddCapture{counter};    // 12366
    zvkWindowID SubjectsPanelEditCapture{counter};   // 12367
    zvkWindowID SubjectsPanelDeleteCapture{counter}; // 12368
    zvkWindowID SubjectsPanelSaveSubjects{counter};  // 12369

    // The subject data dialog: Browse, the name field (shared with the sex
    // choice), the capture name field, then Capture and Load of the file set
    // without filter and of the one with filter.
    zvkWindowID SubjectDataBrowse{counter};      // 12370
    zvkWindowID SubjectDataName{counter};        // 12371
    zvkWindowID SubjectDataCaptureName{counter}; // 12372
    zvkWindowID SubjectDataCaptureSet0{counter}; // 12373
    zvkWindowID SubjectDataLoadSet0{counter};    // 12374
    zvkWindowID SubjectDataCaptureSet1{counter}; // 12375
    zvkWindowID SubjectDataLoadSet1{counter};    // 12376

    // The analysis panel: its parameters page's button, the spectrum's axis
    // maximum, the region choice, an id no control uses, the isoline plot
    // and the file choice.
    zvkWindowID AnalysisParametersSet{counter};     // 12377
    zvkWindowID AnalysisPixelsAxisMaximum{counter}; // 12378
    zvkWindowID AnalysisRegionChoice{counter};      // 12379
    zvkWindowID Spare12380{counter};
    zvkWindowID AnalysisIsolinePlot{counter}; // 12381
    zvkWindowID AnalysisFileChoice{counter};  // 12382

    zvkWindowID CalibrationImageTable{counter};   // 12383, the calibration panel's table of images
    zvkWindowID ImageDialogSaveSpectrum{counter}; // 12384, the image viewer's Save spectrum button
    zvkWindowID PopupViewImage{counter};          // 12385, the image window's View command

    // The file list's tools.
    zvkWindowID FileListAddFiles{counter};           // 12386
    zvkWindowID FileListAddFilesFromFolder{counter}; // 12387
    zvkWindowID FileListRemoveSelected{counter};     // 12388
    zvkWindowID FileListRemoveAll{counter};          // 12389
    zvkWindowID FileListShowFile{counter};           // 12390

    // The frame extraction dialog: its two mode buttons and its range.
    zvkWindowID AVIExtractionAllFrames{counter};      // 12391
    zvkWindowID AVIExtractionSelectedFrames{counter}; // 12392
    zvkWindowID AVIExtractionFrameRange{counter};     // 12393

    // The image container's popup commands, in the order the menu adds them.
    zvkWindowID ContainerSelectAll{counter};          // 12394
    zvkWindowID ContainerUnselectAll{counter};        // 12395
    zvkWindowID ContainerInvertSelection{counter};    // 12396
    zvkWindowID ContainerRemoveCurrent{counter};      // 12397
    zvkWindowID ContainerRemoveSelected{counter};     // 12398
    zvkWindowID ContainerFitToWindow{counter};        // 12399
    zvkWindowID ContainerMaximalEnlargement{counter}; // 12400
    zvkWindowID ContainerZoomIn{counter};             // 12401
    zvkWindowID ContainerZoomOut{counter};            // 12402
    zvkWindowID ContainerExtractFrames{counter};      // 12403
    zvkWindowID ContainerFitEllipse{counter};         // 12404
    zvkWindowID ContainerRotate180{counter};          // 12405
    zvkWindowID ContainerPrintAllImages{counter};     // 12406
    zvkWindowID ContainerSaveColoredImages{counter};  // 12407
    // The choices of its two questions: fitting ellipses and turning images.
    zvkWindowID ContainerEllipseForCurrentItem{counter}; // 12408
    zvkWindowID ContainerEllipseForAllItems{counter};    // 12409
    zvkWindowID ContainerRotateForCurrentItem{counter};  // 12410
    zvkWindowID ContainerRotateForAllItems{counter};     // 12411
    // The container page: its view-scheme strip, settings buttons, file-set
    // name field and capture choice, its commands, its containers and its
    // notebook.
    zvkWindowID ContainerPageViewScheme{counter};    // 12412
    zvkWindowID ContainerPageNoiseFilter{counter};   // 12413
    zvkWindowID ContainerPageCentering{counter};     // 12414
    zvkWindowID ContainerPageSectorEditor{counter};  // 12415
    zvkWindowID ContainerPageFileSetName{counter};   // 12416
    zvkWindowID ContainerPageCaptureChoice{counter}; // 12417
    zvkWindowID ContainerPageCalibrate{counter};     // 12418
    zvkWindowID ContainerPagePrint{counter};         // 12419
    zvkWindowID ContainerPageCapture{counter};       // 12420
    zvkWindowID ContainerPageLoadImages{counter};    // 12421
    zvkWindowID ContainerPageProcess{counter};       // 12422
    zvkWindowID ContainerPageProcessAgain{counter};  // 12423
    zvkWindowID ContainerPageRemoveFileSet{counter}; // 12424
    zvkWindowID ContainerPageLoadPerList{counter};   // 12425
    zvkWindowID ContainerPageContainer{counter};     // 12426
    zvkWindowID ContainerPageNotebook{counter};      // 12427
};

inline constexpr zvkWindowIDList zvkIds{};
