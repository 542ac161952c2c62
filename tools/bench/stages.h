#pragma once
// Each stage's file registers its benchmarks here; the main program calls
// them in the order of the report.
void RegisterFloorStages();
void RegisterGenerateStages();
void RegisterQzrImageStages();
void RegisterSectorParameterStages();
void RegisterOverlayStages();
void RegisterContainerStages();
void RegisterAviStages();
void RegisterSubjectFileStages();
void RegisterSubjectStages();
