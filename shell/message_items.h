/*
 * Gives the texts that tell one message from another as inline constants, so that every source
 * file including them shares one definition, and a reworded text no longer matches in a program
 * still holding the old wording.
 */
#pragma once
// The items of the messages between the family's programs.

inline constexpr const char* zvkSubjectAddedItem = "Subject added";
inline constexpr const char* zvkSubjectDeletedItem = "Subject deleted";
inline constexpr const char* zvkReloadSubjectItem = "Reload Subject";
// This text is also the beginning of the next one, so the two are told apart only by comparing the
// whole text, not a prefix.
inline constexpr const char* zvkLoadSubjectItem = "Load Subject";
inline constexpr const char* zvkLoadSubjectAndShowItem = "Load Subject and show window";
// Followed by the name of the program asked.
inline constexpr const char* zvkSendSubjectFilenamesItem = "Send Subject Filenames#";
inline constexpr const char* zvkRunQZRProgramItem = "Run QZR program";
// These are pointers to characters: compare them as strings, since == between two of them compares
// addresses.
inline constexpr const char* zvkClientCreatedItem = "Client created";
inline constexpr const char* zvkSetProgramNameToSubjectItem = "Set QZR program name to subject";
inline constexpr const char* zvkCaptureProgramRunItem = "Snapmere is run";
inline constexpr const char* zvkCaptureProgramInitialize = "Snapmere initialize";
inline constexpr const char* zvkCaptureSetPathItem = "Snapmere set path";
inline constexpr const char* zvkCaptureSetImageItem = "Snapmere set QZR-image filename";
inline constexpr const char* zvkCaptureSetTitleItem = "Snapmere set title";
inline constexpr const char* zvkCaptureInitializedItem = "Snapmere initialization complete";
inline constexpr const char* zvkCaptureImagesSavedItem = "Snapmere QZR-images saved";
inline constexpr const char* zvkCalibrationSavedItem = "Snapmere calibration data saved";
