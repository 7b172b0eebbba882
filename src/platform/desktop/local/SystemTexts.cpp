/*
 * Holds the words of the service screens in a fixed table, one row for each language, and finds
 * the row for a language code. The table is constant and lasts as long as the program, so callers
 * may keep the reference they get, as OverlayScreens does.
 */
#include "platform/desktop/local/SystemTexts.h"

#include <algorithm>
#include <array>

namespace scrapline {
namespace {

// English has to stay first, because For falls back on the front row. The texts follow the order
// of the struct's fields, and two swapped ones would still compile, since they share a type. The
// array's size has to match the rows: one too many would leave a row with null texts.
constexpr std::array<SystemTexts, 7> Languages{{
    {"en", "Placeholder ad", "A video would play here. Stay to the end for your reward.", "Close without reward",
     "Test store", "No money is charged.", "Buy", "Cancel", "Local leaderboard", "Your best score on this computer",
     "No score yet", "Close"},
    {"de", "Platzhalter-Werbung", "Hier würde ein Video laufen. Bleib bis zum Ende für deine Belohnung.",
     "Ohne Belohnung schließen", "Test-Shop", "Es wird kein Geld abgebucht.", "Kaufen", "Abbrechen",
     "Lokale Bestenliste", "Dein Rekord auf diesem Computer", "Noch keine Punkte", "Schließen"},
    {"es", "Anuncio de muestra", "Aquí se vería un vídeo. Quédate hasta el final para recibir tu recompensa.",
     "Cerrar sin recompensa", "Tienda de prueba", "No se cobra dinero.", "Comprar", "Cancelar", "Clasificación local",
     "Tu mejor puntuación en este ordenador", "Aún sin puntuación", "Cerrar"},
    {"fr", "Publicité fictive", "Une vidéo passerait ici. Reste jusqu'à la fin pour ta récompense.",
     "Fermer sans récompense", "Boutique de test", "Aucun montant n'est débité.", "Acheter", "Annuler",
     "Classement local", "Ton meilleur score sur cet ordinateur", "Pas encore de score", "Fermer"},
    {"it", "Annuncio segnaposto", "Qui partirebbe un video. Resta fino alla fine per la ricompensa.",
     "Chiudi senza ricompensa", "Negozio di prova", "Non viene addebitato nulla.", "Acquista", "Annulla",
     "Classifica locale", "Il tuo record su questo computer", "Ancora nessun punteggio", "Chiudi"},
    {"pt", "Anúncio de exemplo", "Aqui passaria um vídeo. Fica até ao fim para receberes a recompensa.",
     "Fechar sem recompensa", "Loja de teste", "Não é cobrado dinheiro.", "Comprar", "Cancelar", "Classificação local",
     "O teu recorde neste computador", "Ainda sem pontuação", "Fechar"},
    {"ru", "Заглушка рекламы", "Здесь было бы видео. Дождись конца, чтобы получить награду.", "Закрыть без награды",
     "Тестовый магазин", "Деньги не списываются.", "Купить", "Отмена", "Местный рейтинг",
     "Твой рекорд на этом компьютере", "Результатов пока нет", "Закрыть"},
}};

}  // namespace

// Compares the whole code, so "de" finds German while "de-AT" or "DE" gets English.
const SystemTexts& SystemTexts::For(std::string_view language) {
    const auto found = std::ranges::find(Languages, language, &SystemTexts::language);
    return found != Languages.end() ? *found : Languages.front();
}

}  // namespace scrapline
