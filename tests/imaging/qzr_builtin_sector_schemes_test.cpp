// The built-in sector schemes: every finger's set of both schemes against
// the table of body zones, described in the language of the start-up.
#include "imaging/qzr_sector_set.h"

#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "tests/imaging/sector_angles.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

namespace {

// One finger in one scheme. The stem, an underscore and a zone's number form the key of the zone's
// text: Tervanik_1R and zone 1 give Tervanik_1R_1. Which finger and scheme a row is compared with
// depends on its place in the table, not on the stem, so the rows must keep their order.
struct FingerTable {
    const char* stem;
    // "k: start–end English text" items separated by "; ", degrees.
    const char* zones;
};

// Scheme 0 for fingers 0..9, then scheme 1.
// clang-format off
const FingerTable zoneTable[20] = {
    {"Tervanik_1R",
     "1: 280–315 Right eye; 2: 260–280 Right ear, Nose, Maxillary sinus; "
     "3: 225–260 Jaw, Teeth right side; 4: 135–225 Throat, Larynx, Trachea, Thyroid gland; "
     "5: 100–135 Jaw, Teeth left side; 6: 80–100 Left ear, Nose, Maxillary sinus; 7: 45–80 Left eye; "
     "8: 315–45 Cerebral zone (cortex)"},
    {"Tervanik_2R",
     "1: 280–315 Cervical zone; 2: 260–280 Thorax zone; 3: 220–260 Lumbar zone; 4: 190–220 Sacrum; "
     "5: 170–190 Coccyx, Pelvis minor zone; 6: 130–170 Blind gut; 7: 100–130 Appendix; "
     "8: 80–100 Ascending colon; 9: 315–80 Transverse colon"},
    {"Tervanik_3R",
     "1: 280–330 Thorax zone, Respiratory system; 2: 260–280 Immune system; 3: 210–260 Gallbladder; "
     "4: 180–210 Liver; 5: 150–180 Right kidney; 6: 30–150 Cardiovascular system; "
     "7: 330–30 Cerebral zone (vessels)"},
    {"Tervanik_4R",
     "1: 280–315 Hypophysis; 2: 250–280 Thyroid gland; 3: 230–250 Pancreas; 4: 210–230 Adrenal; "
     "5: 135–210 Urino-genital system; 6: 100–135 Spleen; 7: 80–100 Nervous system; "
     "8: 45–80 Hypothalamus; 9: 315–45 Epiphysis"},
    {"Tervanik_5R",
     "1: 270–315 Duodenum; 2: 225–270 Ileum; 3: 135–225 Mammary glands, Respiratory system; "
     "4: 90–135 Right kidney; 5: 45–90 Heart; 6: 315–45 Coronary vessels"},
    {"Tervanik_1L",
     "1: 280–315 Right eye; 2: 260–280 Right ear, Nose, Maxillary sinus; "
     "3: 225–260 Jaw, Teeth right side; 4: 135–225 Throat, Larynx, Trachea, Thyroid gland; "
     "5: 100–135 Jaw, Teeth left side; 6: 80–100 Left ear, Nose, Maxillary sinus; 7: 45–80 Left eye; "
     "8: 315–45 Cerebral zone (cortex)"},
    {"Tervanik_2L",
     "1: 260–280 Descending colon; 2: 220–260 Sigmoid colon; 3: 190–220 Rectum; "
     "4: 170–190 Coccyx, Pelvis minor zone; 5: 140–170 Sacrum; 6: 100–140 Lumbar zone; "
     "7: 80–100 Thorax zone; 8: 45–80 Cervical zone; 9: 280–45 Transverse colon"},
    {"Tervanik_3L",
     "1: 210–330 Cardiovascular system; 2: 180–210 Left kidney; 3: 150–180 Liver; "
     "4: 100–150 Abdominal zone; 5: 80–100 Immune system; 6: 30–80 Thorax zone, Respiratory system; "
     "7: 330–30 Cerebral zone (vessels)"},
    {"Tervanik_4L",
     "1: 280–315 Hypothalamus; 2: 260–280 Nervous system; 3: 225–260 Spleen; "
     "4: 150–225 Urino-genital system; 5: 130–150 Adrenal; 6: 110–130 Pancreas; 7: 80–110 Thyroid gland; "
     "8: 45–80 Hypophysis; 9: 315–45 Epiphysis"},
    {"Tervanik_5L",
     "1: 270–315 Left part of heart; 2: 225–270 Left kidney; "
     "3: 135–225 Mammary glands, Respiratory system; 4: 90–135 Jejunum; 5: 45–90 Right part of heart; "
     "6: 315–45 Coronary vessels"},
    {"Dovrin_1R",
     "1: 315–360 Cerebral zone; 2: 270–315 Nasal cavity; 3: 225–270 Upper jaw; "
     "4: 180–225 Throat, Tonsils, Trachea, Thyroid gland; 5: 135–180 Jaw; "
     "6: 45–135 Nose, Right ear, Frontal sinus; 7: 0–45 Eyes"},
    {"Dovrin_2R",
     "1: 315–360 Cervical zone; 2: 240–315 Transverse colon, Thorax zone; 3: 210–240 Ascending colon; "
     "4: 180–210 Appendix; 5: 150–180 Blind gut; 6: 120–150 Sacrum, Coccyx; "
     "7: 0–120 Thorax zone, Lumbar zone"},
    {"Dovrin_3R",
     "1: 180–360 Head; 2: 135–180 Head-Legs, Blood circulation; 3: 90–135 Heart; 4: 45–90 Kidneys, Liver; "
     "5: 0–45 Thorax zone"},
    {"Dovrin_4R",
     "1: 180–360 Epiphysis, Hypothalamus, Nervous system, Urino-genital system; "
     "2: 0–180 Hypophysis, Endocrine system"},
    {"Dovrin_5R",
     "1: 180–360 Coronary vessels; 2: 135–180 Heart, Kidneys, Respiratory system; "
     "3: 45–135 Small intestine; 4: 0–45 Duodenum"},
    {"Dovrin_1L",
     "1: 315–360 Eyes; 2: 270–315 Nose, Ear; 3: 225–270 Jaw; "
     "4: 180–225 Throat, Tonsils, Trachea, Thyroid gland; 5: 135–180 Upper jaw; 6: 45–135 Cerebral zone"},
    {"Dovrin_2L",
     "1: 270–360 Transverse colon; 2: 240–270 Cervical zone; 3: 210–240 Thorax zone; "
     "4: 180–210 Lumbar zone; 5: 150–180 Sacrum; 6: 120–150 Rectum; "
     "7: 0–120 Sigmoid colon, Descending colon"},
    {"Dovrin_3L",
     "1: 315–360 Head-Legs, Blood circulation; 2: 270–315 Head; "
     "3: 225–270 Thorax zone, Lymph, Abdominal zone; 4: 180–225 Liver; 5: 0–180 Kidneys"},
    {"Dovrin_4L",
     "1: 180–360 Epiphysis, Hypophysis, Endocrine system; "
     "2: 0–180 Hypothalamus, Nervous system, Urino-genital system"},
    {"Dovrin_5L",
     "1: 225–315 Ileum; 2: 0–180 Coronary vessels, Heart, Kidneys, Bronchopulmonary system, Mammary gland"}
};
// clang-format on

// Each English text has the same Russian text wherever it appears.
// clang-format off
const std::map<std::string, std::string> russianOf = {
    {"Right eye", "Правый глаз"},
    {"Right ear, Nose, Maxillary sinus", "Правое ухо, нос, гайморова пазуха"},
    {"Jaw, Teeth right side", "Челюсть, зубы справа"},
    {"Throat, Larynx, Trachea, Thyroid gland", "Горло, гортань, трахея, щитовидная железа"},
    {"Jaw, Teeth left side", "Челюсть, зубы слева"},
    {"Left ear, Nose, Maxillary sinus", "Левое ухо, нос, гайморова пазуха"},
    {"Left eye", "Левый глаз"},
    {"Cerebral zone (cortex)", "Головной мозг (кора)"},
    {"Cervical zone", "Шейный отдел"},
    {"Thorax zone", "Грудной отдел"},
    {"Lumbar zone", "Поясничный отдел"},
    {"Sacrum", "Крестец"},
    {"Coccyx, Pelvis minor zone", "Копчик, область малого таза"},
    {"Blind gut", "Слепая кишка"},
    {"Appendix", "Аппендикс"},
    {"Ascending colon", "Восходящая ободочная кишка"},
    {"Transverse colon", "Поперечная ободочная кишка"},
    {"Thorax zone, Respiratory system", "Грудной отдел, дыхательная система"},
    {"Immune system", "Иммунная система"},
    {"Gallbladder", "Желчный пузырь"},
    {"Liver", "Печень"},
    {"Right kidney", "Правая почка"},
    {"Cardiovascular system", "Сердечно-сосудистая система"},
    {"Cerebral zone (vessels)", "Головной мозг (сосуды)"},
    {"Hypophysis", "Гипофиз"},
    {"Thyroid gland", "Щитовидная железа"},
    {"Pancreas", "Поджелудочная железа"},
    {"Adrenal", "Надпочечники"},
    {"Urino-genital system", "Мочеполовая система"},
    {"Spleen", "Селезёнка"},
    {"Nervous system", "Нервная система"},
    {"Hypothalamus", "Гипоталамус"},
    {"Epiphysis", "Эпифиз"},
    {"Duodenum", "Двенадцатиперстная кишка"},
    {"Ileum", "Подвздошная кишка"},
    {"Mammary glands, Respiratory system", "Молочные железы, дыхательная система"},
    {"Heart", "Сердце"},
    {"Coronary vessels", "Коронарные сосуды"},
    {"Descending colon", "Нисходящая ободочная кишка"},
    {"Sigmoid colon", "Сигмовидная кишка"},
    {"Rectum", "Прямая кишка"},
    {"Left kidney", "Левая почка"},
    {"Abdominal zone", "Брюшная полость"},
    {"Left part of heart", "Левые отделы сердца"},
    {"Jejunum", "Тощая кишка"},
    {"Right part of heart", "Правые отделы сердца"},
    {"Cerebral zone", "Головной мозг"},
    {"Nasal cavity", "Носовая полость"},
    {"Upper jaw", "Верхняя челюсть"},
    {"Throat, Tonsils, Trachea, Thyroid gland", "Горло, миндалины, трахея, щитовидная железа"},
    {"Jaw", "Челюсть"},
    {"Nose, Right ear, Frontal sinus", "Нос, правое ухо, лобная пазуха"},
    {"Eyes", "Глаза"},
    {"Transverse colon, Thorax zone", "Поперечная ободочная кишка, грудной отдел"},
    {"Sacrum, Coccyx", "Крестец, копчик"},
    {"Thorax zone, Lumbar zone", "Грудной отдел, поясничный отдел"},
    {"Head", "Голова"},
    {"Head-Legs, Blood circulation", "Голова-ноги, кровообращение"},
    {"Kidneys, Liver", "Почки, печень"},
    {"Epiphysis, Hypothalamus, Nervous system, Urino-genital system",
     "Эпифиз, гипоталамус, нервная система, мочеполовая система"},
    {"Hypophysis, Endocrine system", "Гипофиз, эндокринная система"},
    {"Heart, Kidneys, Respiratory system", "Сердце, почки, дыхательная система"},
    {"Small intestine", "Тонкий кишечник"},
    {"Nose, Ear", "Нос, ухо"},
    {"Sigmoid colon, Descending colon", "Сигмовидная кишка, нисходящая ободочная кишка"},
    {"Thorax zone, Lymph, Abdominal zone", "Грудной отдел, лимфатическая система, брюшная полость"},
    {"Kidneys", "Почки"},
    {"Epiphysis, Hypophysis, Endocrine system", "Эпифиз, гипофиз, эндокринная система"},
    {"Hypothalamus, Nervous system, Urino-genital system", "Гипоталамус, нервная система, мочеполовая система"},
    {"Coronary vessels, Heart, Kidneys, Bronchopulmonary system, Mammary gland",
     "Коронарные сосуды, сердце, почки, бронхолёгочная система, молочная железа"}
};
// clang-format on

struct Zone {
    int k;
    // In degrees. The start is greater than the end where a zone runs over 0, as in 315–45.
    double start;
    double end;
    // Also the key into russianOf, so the spelling in both tables has to agree to the letter.
    std::string english;
};

// Splits a row of zoneTable into its zones, in the order of the text. It checks nothing and relies
// on the form of the items: a colon and a space after the number, an en dash between the angles, a
// space before the text, and no semicolon with a space inside the text. An empty row gives an
// empty list.
std::vector<Zone> parseZones(const std::string& zones)
{
    std::vector<Zone> parsed;
    std::size_t at = 0;
    while (at < zones.size()) {
        std::size_t next = zones.find("; ", at);
        // The last item has no separator behind it and runs to the end of the text; at then
        // becomes the size plus 2, which ends the loop.
        if (next == std::string::npos)
            next = zones.size();
        const std::string item = zones.substr(at, next - at);
        // For "1: 280–315 Right eye" colon is 1, dash 6 and space 12, as the en dash takes three
        // bytes in UTF-8. The search for the space starts at the dash, because the first space of
        // the item is the one behind the colon.
        const std::size_t colon = item.find(": ");
        const std::size_t dash = item.find("–");
        const std::size_t space = item.find(' ', dash);
        // With those places the start is the 6 - 1 - 2 = 3 characters from 3 on, "280". The end
        // begins at 6 + 3 = 9 and is cut with a count of 12 - 6 = 6, "315 Ri"; stod stops at the
        // space and gives 315. The text is what follows that space, with its own spaces and commas
        // kept.
        parsed.push_back({std::stoi(item.substr(0, colon)), std::stod(item.substr(colon + 2, dash - colon - 2)),
                          std::stod(item.substr(dash + std::string("–").size(), space - dash)),
                          item.substr(space + 1)});
        at = next + 2;
    }
    return parsed;
}

// The tests share the sets filled here and leave both them and the language as they found them, so
// they can run alone or in either order.
class QZRBuiltinSchemes : public testing::Test {
protected:
    // Filled once per process, in Russian, as the program does after
    // choosing its language.
    static void SetUpTestSuite()
    {
        ModalRecorder recorder;
        ASSERT_TRUE(zvkSetLanguage(1));
        // The language comes first because the descriptions are translated while the sets are
        // filled. Going back to language 0 afterwards leaves Russian descriptions under English,
        // which lets the tests tell a stored text from one translated on demand.
        zvkQZRSectorSet::InitBuiltinSchemes();
        ASSERT_TRUE(zvkSetLanguage(0));
        ASSERT_TRUE(recorder.messages().empty());
    }
};

TEST_F(QZRBuiltinSchemes, EverySectorAsTheTableHasIt)
{
    ModalRecorder recorder;
    // Written out apart from zoneTable, so that an item missing from the table or lost by
    // parseZones is noticed too. The numbers come to 78 for scheme 0 and 47 for scheme 1, 125
    // sectors together.
    const std::uint32_t counts[2][10] = {{8, 9, 7, 9, 6, 8, 9, 7, 9, 6}, {7, 7, 5, 2, 4, 6, 7, 5, 2, 2}};
    for (int scheme = 0; scheme < 2; ++scheme) {
        for (std::uint32_t finger = 0; finger < 10; ++finger) {
            // Scheme 1 and finger 3 give row 13, Dovrin_4R. Fingers 0 to 4 are the rows ending in
            // R, 5 to 9 those ending in L.
            const FingerTable& table = zoneTable[scheme * 10 + static_cast<int>(finger)];
            SCOPED_TRACE(table.stem);
            const zvkQZRSectorSet set = zvkQZRSectorSet::GetBuiltinScheme(finger, scheme);
            const std::vector<Zone> zones = parseZones(table.zones);
            // These two are ASSERT because the loop uses one index for the set and for the zones,
            // and would run past the end of the shorter.
            ASSERT_EQ(set.GetCount(), counts[scheme][finger]);
            ASSERT_EQ(zones.size(), set.GetCount());
            for (std::uint32_t i = 0; i < set.GetCount(); ++i) {
                const Zone& zone = zones[i];
                const zvkQZRSector& sector = set.GetSector(i);
                const std::string key = std::string(table.stem) + "_" + std::to_string(zone.k);
                EXPECT_EQ(zone.k, static_cast<int>(i) + 1);
                // Compared exactly, without a tolerance, so the set must hold the very numbers
                // that this conversion gives. An end of 360 goes through the same call, so the
                // check does not depend on the value a full turn gets there.
                EXPECT_EQ(sector.start, zvkNormalizeAngle(radians(zone.start))) << key;
                EXPECT_EQ(sector.end, zvkNormalizeAngle(radians(zone.end))) << key;
                // Described in the language of the filling, which a later
                // change does not follow.
                EXPECT_EQ(sector.description, russianOf.at(zone.english)) << key;
                // The language is English at this point: Tervanik_1R_1 translates to "Right eye",
                // while its description, checked just above, is the Russian text. An English text
                // that russianOf lacks makes at() throw, which fails the test instead of comparing
                // with an empty string.
                EXPECT_EQ(zvkTranslate("tr_QZRImage", key), zone.english);
            }
        }
    }
    // Translation on demand follows the language, unlike the stored descriptions: the same 125
    // keys must now give Russian texts. The language is set back afterwards because it outlives
    // the test.
    ASSERT_TRUE(zvkSetLanguage(1));
    for (const FingerTable& table : zoneTable)
        for (const Zone& zone : parseZones(table.zones))
            EXPECT_EQ(zvkTranslate("tr_QZRImage", std::string(table.stem) + "_" + std::to_string(zone.k)),
                      russianOf.at(zone.english));
    ASSERT_TRUE(zvkSetLanguage(0));
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(QZRBuiltinSchemes, Lookups)
{
    const zvkQZRSectorSet rightThumb = zvkQZRSectorSet::GetBuiltinScheme(0, 0);
    ASSERT_EQ(rightThumb.GetCount(), 8u);
    EXPECT_EQ(rightThumb.GetSector(0).start, radians(280));
    // Zone 8 runs from 315 over 0 to 45. Its start stays the greater number, so code that goes
    // through the sectors cannot count on start < end.
    EXPECT_GT(rightThumb.GetSector(7).start, rightThumb.GetSector(7).end);
    // Finger 9 is the last. Its two zones here are 225–315 and 0–180, so a set need not cover the
    // whole circle.
    EXPECT_EQ(zvkQZRSectorSet::GetBuiltinScheme(9, 1).GetCount(), 2u);
    EXPECT_EQ(zvkQZRSectorSet::GetBuiltinScheme(10, 0).GetCount(), 0u);
    // The largest 32-bit number, which is also what -1 becomes when made unsigned. Like 10, the
    // first number past the last finger, it gives an empty set.
    EXPECT_EQ(zvkQZRSectorSet::GetBuiltinScheme(4294967295u, 1).GetCount(), 0u);
    // Any scheme but 0 is scheme 1.
    EXPECT_EQ(zvkQZRSectorSet::GetBuiltinScheme(3, 7).GetCount(), 2u);
    // Finger 3 has 2 sectors in scheme 1 but 9 in scheme 0, so the count above tells the schemes
    // apart. Here the second description does so for a negative number.
    EXPECT_EQ(zvkQZRSectorSet::GetBuiltinScheme(3, -1).GetSector(1).description,
              zvkQZRSectorSet::GetBuiltinScheme(3, 1).GetSector(1).description);

    // The first sector of the right thumb of scheme 1 ends at a full turn,
    // which it does not hold; 0 falls into the sector 0–45.
    const zvkQZRSectorSet thumb = zvkQZRSectorSet::GetBuiltinScheme(0, 1);
    EXPECT_EQ(thumb.FindSector(2 * std::numbers::pi), -1);
    // Index 6 is zone 7, which holds its start, 0. The angle above is taken as given: had 2π first
    // been brought to 0, it would have found this sector too.
    EXPECT_EQ(thumb.FindSector(0), 6);

    zvkQZRSectorSet changed = zvkQZRSectorSet::GetBuiltinScheme(2, 0);
    // What a lookup returns belongs to the caller. Neither the new start nor the added sector may
    // reach the built-in set, which serves later lookups in the same process.
    changed[0].start = 1.0;
    changed.Append(zvkQZRSector());
    const zvkQZRSectorSet next = zvkQZRSectorSet::GetBuiltinScheme(2, 0);
    // Still 7 sectors, not the 8 of the changed set, and a start of 280 degrees, not 1.0.
    EXPECT_EQ(next.GetCount(), 7u);
    EXPECT_EQ(next.GetSector(0).start, radians(280));
}

} // namespace
