/*
 * Makes the question rows and turns their answers into the form's part of the mail. Awake and
 * Start both call CreateRows, and the first call that finds a template does the work. PrepareBody
 * then lists the rows in the order of the question texts.
 */
#include "game/profile/mail/EMailServiceQuestions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/profile/mail/IQuestionRow.h"

void EMailServiceQuestions::Awake() {
    CreateRows();
}

// A form built in code gets its fields after its creation hook: its rows are made before its
// first frame.
void EMailServiceQuestions::Start() {
    CreateRows();
}

void EMailServiceQuestions::CreateRows() {
    if (_rowsCreated || !QuestionPrefab) return;
    // Set before the loop, so the rows are not made twice; texts added to QuestionStrings later
    // get no row.
    _rowsCreated = true;
    for (const std::string& question : QuestionStrings) {
        engine::GameObject* row = engine::Object::Instantiate(QuestionPrefab, Content.Get(), false);
        IQuestionRow* ui = row ? row->GetComponent<IQuestionRow>() : nullptr;
        if (ui == nullptr) {
            engine::Log::Error("EMailServiceQuestions: the question template has no question row");
            continue;
        }
        ui->Init(question);
        // Stored as a component reference and cast back in Rows, because IQuestionRow itself is
        // not a component type.
        _questionUI.emplace_back(dynamic_cast<engine::Component*>(ui));
    }
}

std::vector<IQuestionRow*> EMailServiceQuestions::Rows() const {
    std::vector<IQuestionRow*> rows;
    for (const auto& row : _questionUI) {
        // The cast of a null pointer gives null, so a reference that no longer resolves is
        // skipped.
        if (auto* ui = dynamic_cast<IQuestionRow*>(row.Get())) rows.push_back(ui);
    }
    return rows;
}

std::string EMailServiceQuestions::PrepareBody() {
    std::string body = "Questions: \n\n";
    for (IQuestionRow* row : Rows()) body += row->Format() + "\n";
    return body;
}
