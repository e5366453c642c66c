/*
 * Chooses one of ten texts by the device's language and puts it on the text element of the same
 * object. OnEnable turns the system language into a number with LanguageIndex and uses it as the
 * position in one of two tables; PermissionExplanations builds the default content of the override
 * table. The numbers and the order of the entries belong together and must change together: a
 * moved entry would show its text to speakers of another language.
 */
#include "game/startup/permissions/CustomLocalisation.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

// The four paragraphs, joined by a space, a line break, a space, a line break and a space.
std::string Join(const char* a, const char* b, const char* c, const char* d) {
    // The two line breaks leave a line with only a space on it, which reads as a blank line
    // between paragraphs.
    const std::string gap = " \n \n ";
    // The first operand has to be a std::string, since two char pointers cannot be added.
    return std::string(a) + gap + b + gap + c + gap + d;
}

}  // namespace

// The result is a position in tables of ten entries, so it stays between 0 and 9. A new language
// takes the next number, 10, and needs an eleventh entry in PermissionExplanations and a larger
// default size for Text; without them OnEnable finds no entry and keeps the authored text.
int CustomLocalisation::LanguageIndex(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::French:
            return 1;
        case L::German:
            return 2;
        case L::Spanish:
            return 3;
        case L::Portuguese:
            return 4;
        case L::Russian:
            return 5;
        case L::Korean:
            return 6;
        case L::Italian:
            return 7;
        case L::Turkish:
            return 8;
        case L::Japanese:
            return 9;
        // English has no case of its own and comes out here together with the unlisted languages,
        // so entry 0 has to serve them all.
        default:
            return 0;
    }
}

// Returns a new table on each call, so each component starts with its own copy in Override, and
// changing one does not touch the others.
std::vector<std::string> CustomLocalisation::PermissionExplanations() {
    // The commas separate the four paragraphs that Join takes. Neighbouring literals without a
    // comma are one paragraph split over several lines, so a space between words has to stand
    // inside one of the pieces. The entries follow LanguageIndex: the third, at index 2, is
    // German. The app's name is written into the third paragraph of each language, so a change of
    // name touches all ten.
    return {
        Join("We request you our permissions to save game update file in your SD card device, "
             "based on Android Permissions Policy.",
             "[Photo, Media, File Access] Permissions include SD card permissions. The "
             "permissions are not used for other purposes and protect your privacy other than "
             "gaming.",
             "You can also give permission in the app settings of Saltreign.",
             "*The name in [] may vary slightly depending upon your device type."),
        Join("Conformément à la politique des autorisations Android, nous vous demandons "
             "l'autorisation d'enregistrer le fichier de sauvegarde du jeu sur la carte SD de "
             "votre appareil.",
             "Les autorisations [Photos, médias, accès aux fichiers] comprennent l'accès à la "
             "carte SD. Elles ne servent à rien d'autre qu'au jeu et protègent votre vie privée.",
             "Vous pouvez aussi donner l'autorisation dans les paramètres de l'application "
             "Saltreign.",
             "*Le nom entre [] peut varier légèrement selon votre appareil."),
        Join("Gemäß den Android-Berechtigungsrichtlinien bitten wir um die Berechtigung, die "
             "Spielstanddatei auf der SD-Karte deines Geräts zu speichern.",
             "Die Berechtigungen [Fotos, Medien, Dateizugriff] umfassen den Zugriff auf die "
             "SD-Karte. Sie dienen keinem anderen Zweck als dem Spiel und schützen deine "
             "Privatsphäre.",
             "Du kannst die Berechtigung auch in den App-Einstellungen von Saltreign erteilen.",
             "*Der Name in [] kann je nach Gerät leicht abweichen."),
        Join("Según la política de permisos de Android, te pedimos permiso para guardar el "
             "archivo de la partida en la tarjeta SD de tu dispositivo.",
             "Los permisos [Fotos, multimedia, acceso a archivos] incluyen el acceso a la "
             "tarjeta SD. No se usan para nada más que el juego y protegen tu privacidad.",
             "También puedes dar el permiso en los ajustes de la aplicación Saltreign.",
             "*El nombre entre [] puede variar ligeramente según tu dispositivo."),
        Join("De acordo com a política de permissões do Android, pedimos permissão para guardar "
             "o arquivo do jogo no cartão SD do seu dispositivo.",
             "As permissões [Fotos, mídia, acesso a arquivos] incluem o acesso ao cartão SD. "
             "Elas não são usadas para outra finalidade além do jogo e protegem sua privacidade.",
             "Você também pode dar a permissão nas configurações do aplicativo Saltreign.",
             "*O nome entre [] pode variar um pouco conforme o seu dispositivo."),
        Join("В соответствии с правилами разрешений Android мы просим разрешение сохранять файл "
             "игры на SD-карте вашего устройства.",
             "Разрешения [Фото, мультимедиа, доступ к файлам] включают доступ к SD-карте. Они "
             "используются только для игры и не нарушают вашу конфиденциальность.",
             "Вы также можете дать разрешение в настройках приложения Saltreign.",
             "*Название в [] может немного отличаться в зависимости от устройства."),
        Join("Android 권한 정책에 따라 기기의 SD 카드에 게임 저장 파일을 저장할 수 있도록 권한을 "
             "요청합니다.",
             "[사진, 미디어, 파일 액세스] 권한에는 SD 카드 권한이 포함됩니다. 이 권한은 게임 외의 "
             "목적으로 사용되지 않으며 개인 정보를 보호합니다.",
             "Saltreign 앱 설정에서도 권한을 허용할 수 있습니다.",
             "*[] 안의 이름은 기기에 따라 조금 다를 수 있습니다."),
        Join("In base alle norme sulle autorizzazioni di Android, ti chiediamo l'autorizzazione "
             "a salvare il file di gioco sulla scheda SD del tuo dispositivo.",
             "Le autorizzazioni [Foto, contenuti multimediali, accesso ai file] comprendono "
             "l'accesso alla scheda SD. Non vengono usate per altri scopi oltre al gioco e "
             "proteggono la tua privacy.",
             "Puoi dare l'autorizzazione anche nelle impostazioni dell'app Saltreign.",
             "*Il nome tra [] può variare leggermente a seconda del dispositivo."),
        Join("Android izin politikası uyarınca, oyun kayıt dosyasını cihazınızın SD kartına "
             "kaydetmek için izninizi istiyoruz.",
             "[Fotoğraf, medya, dosya erişimi] izinleri SD kart iznini içerir. Bu izinler oyun "
             "dışında hiçbir amaçla kullanılmaz ve gizliliğinizi korur.",
             "İzni Saltreign uygulama ayarlarından da verebilirsiniz.",
             "*[] içindeki ad cihazınıza göre biraz farklı olabilir."),
        Join("Androidの権限ポリシーに基づき、ゲームのセーブファイルを端末のSDカードに保存する"
             "ための権限をお願いしています。",
             "[写真、メディア、ファイルへのアクセス] の権限にはSDカードの権限が含まれます。"
             "この権限はゲーム以外の目的には使われず、プライバシーは守られます。",
             "Saltreignのアプリ設定からも権限を許可できます。",
             "*[] 内の名前は端末によって多少異なる場合があります。"),
    };
}

void CustomLocalisation::OnEnable() {
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!text) return;
    // LanguageIndex returns no negative number, so the cast to an unsigned type cannot produce a
    // huge index.
    const std::size_t index =
        static_cast<std::size_t>(LanguageIndex(engine::Application::systemLanguage()));
    // Both choices are fields of the same type, so the reference binds to the chosen one without
    // copying it. Text means the field here, which is why the element's type above is written
    // engine::Text.
    const std::vector<std::string>& table = OverrideText ? Override : Text;
    // The size is tested first, because both tables are public fields that can hold fewer than ten
    // entries, and reading past the end is undefined. On a German device with OverrideText set,
    // index 2 picks the third entry of Override.
    if (index < table.size() && !table[index].empty()) text->SetText(table[index]);
}
