#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/profile/mail/EMailServiceBase.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

class IQuestionRow;

// The feedback form with yes/maybe/no questions: one row of the question template under
// `Content` for each question text, made when the form is created.
class EMailServiceQuestions : public EMailServiceBase {
public:
    engine::Template QuestionPrefab;
    engine::Ref<engine::Transform> Content;
    std::vector<std::string> QuestionStrings;

    std::string PrepareBody() override;

    // Makes the rows once: in the creation hook when the template is set by then, else before
    // the first frame.
    void CreateRows();
    std::vector<IQuestionRow*> Rows() const;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<engine::Ref<engine::Component>> _questionUI;
    bool _rowsCreated = false;
};
