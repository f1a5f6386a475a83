// Test page of the interaction kit: each route mounts one fixture in the real app frame.
import { Button, ChakraProvider, Box } from "@chakra-ui/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { useState } from "react";
import { createRoot } from "react-dom/client";
import { createBrowserRouter, RouterProvider, useLocation, useParams } from "react-router";
import { string } from "yup";
import { QUERY_CLIENT } from "../../src/api/client";
import { APP_THEME } from "../../src/app/theme";
import { CATALOGUES } from "../../src/app/i18n/allCatalogues";
import { setupTranslations } from "../../src/app/i18n/setup";
import { SessionProvider } from "../../src/app/providers/SessionProvider";
import { FullScreenDialog } from "../../src/ui/dialogs/FullScreenDialog";
import { ErrorDialog } from "../../src/ui/dialogs/StatusDialogs";
import { FooterLabel } from "../../src/ui/dialogs/footerSlots";
import { DRAFT_STORES } from "../../src/ui/drafts/draftStores";
import { FormAction } from "../../src/ui/drafts/FormAction";
import { FormProvider } from "../../src/ui/form/FormProvider";
import { useFormContext } from "../../src/ui/form/formContext";
import { ResultDialog } from "../../src/ui/form/ResultDialog";
import { schemaWithLabels } from "../../src/ui/form/schemaHelpers";
import { TextAreaField, TextField } from "../../src/ui/form/TextField";
import { BirthDateField } from "../../src/ui/fields/BirthDateField";
import { DateTimeField } from "../../src/ui/fields/DateTimeField";
import { MaskedField } from "../../src/ui/fields/MaskedField";
import { SelectField } from "../../src/ui/fields/SelectField";
import { SwitchField } from "../../src/ui/fields/SwitchField";
import { FilterProvider } from "../../src/ui/lists/FilterProvider";
import { ListBody } from "../../src/ui/lists/ListBody";
import { ViewModeToggle } from "../../src/ui/lists/ViewModeToggle";

setupTranslations(CATALOGUES);

type KitWindow = Window & { __kit: Record<string, unknown> };
const kit: Record<string, unknown> = ((window as unknown as KitWindow).__kit = { submits: 0, submitted: [] as unknown[] });
kit.readDraft = (key: string) => DRAFT_STORES.items.getItem(key);
kit.writeDraft = (key: string, value: unknown) => DRAFT_STORES.items.setItem(key, value);

function record(values: unknown) {
  kit.submits = (kit.submits as number) + 1;
  (kit.submitted as unknown[]).push(values);
}

function SubmitButton() {
  return (
    <Button type="submit" data-testid="submit">
      submit
    </Button>
  );
}

/** A failed submission: the raw failure carries a password that must not travel on. */
function ResultFixture() {
  const params = new URLSearchParams(useLocation().search);
  const [failures, setFailures] = useState(0);
  const error = {
    exceptionId: params.get("exceptionId") ?? "EXC-4242",
    message: "Internal",
    code: "INTERNAL_SERVER_ERROR",
    data: {},
    error: { request: { variables: { password: "s3cret" } } },
  };
  const [isError, setIsError] = useState(false);
  return (
    <FormProvider
      formSchema={schemaWithLabels({ name: string().required() })}
      defaultValues={{ name: "kit" }}
      onSubmit={(values) => {
        record(values);
        setIsError(false);
        setTimeout(() => {
          setFailures((count) => count + 1);
          setIsError(true);
        }, 0);
      }}
    >
      <TextField name="name" />
      <SubmitButton />
      <ResultDialog isError={isError} error={error} canOpenTicket={!params.has("noTicket")} data-failures={failures} />
    </FormProvider>
  );
}

const PHONE_MASK = "(__) _____-____";
const COLOURS = ["Vermelho", "Azul", "Verde", "Amarelo", "Roxo"].map((label, index) => ({ label, value: index + 1 }));

function FieldsFixture() {
  const params = new URLSearchParams(useLocation().search);
  // Inside a screen's margins, as every form of the kiosk stands: a select's list as wide as the whole
  // window ran past its edge and scrolled the page sideways.
  return (
    <Box px="8">
      <FormProvider
        formSchema={schemaWithLabels({ observation: string().required() })}
        defaultValues={{ observation: "", startDate: "2024-05-10", startTime: "14:35", colours: [] }}
        shouldFocusError={!params.has("quiet")}
        onSubmit={(values) => record(values)}
      >
        <TextField name="observation" />
        <TextField name="name" required={false} />
        <MaskedField name="phone" label="phone" mask={PHONE_MASK} validateFormat={/^\(\d{2}\) \d{5}-\d{4}$/} />
        <BirthDateField name="birthDate" data-testid="birth-date-input" />
        <SelectField name="colours" label="color" options={COLOURS} multiple />
        <DateTimeField name="startDate" fieldNameTime="startTime" />
        <SwitchField name="active" label="active" />
        <SubmitButton />
        <Values />
      </FormProvider>
    </Box>
  );
}

const LONG_FORM_FIELDS = Array.from({ length: 14 }, (_, index) => `field${index + 1}`);

/** A form taller than the screen: its last field sits at the page's bottom edge. */
function LongFormFixture() {
  return (
    <FormProvider formSchema={schemaWithLabels({})} defaultValues={{}} onSubmit={(values) => record(values)}>
      <Box display="flex" flexDirection="column" gap="4" p="6">
        {LONG_FORM_FIELDS.map((name) => (
          <TextField key={name} name={name} label={name} required={false} />
        ))}
      </Box>
    </FormProvider>
  );
}

/** A submit that throws, as a screen's failing write can. */
function ThrowingFixture() {
  return (
    <FormProvider
      formSchema={schemaWithLabels({ name: string().required() })}
      defaultValues={{ name: "" }}
      onSubmit={(values) => {
        record(values);
        throw new Error("write refused");
      }}
    >
      <TextField name="name" />
      <SubmitButton />
    </FormProvider>
  );
}

function Values() {
  const { form } = useFormContext();
  return <pre data-testid="values">{JSON.stringify(form.watch())}</pre>;
}

function DraftFixture() {
  const [isSuccess, setIsSuccess] = useState(false);
  return (
    <FormProvider
      action={FormAction.CREATE}
      indexDBStore={DRAFT_STORES.items}
      formSchema={schemaWithLabels({ name: string().required() })}
      defaultValues={{ name: "", code: "" }}
      onSubmit={(values) => {
        record(values);
        setIsSuccess(true);
      }}
    >
      <TextField name="name" />
      <TextField name="code" required={false} />
      <SubmitButton />
      <CloseButton />
      <StepTwoButton />
      <ResultDialog isSuccess={isSuccess} onConfirm={() => setIsSuccess(false)} />
    </FormProvider>
  );
}

function StepTwoButton() {
  const { draftForm } = useFormContext();
  return (
    <Button data-testid="draft-step-two" onClick={() => draftForm?.setDraftStep(2)}>
      step 2
    </Button>
  );
}

function CloseButton() {
  const { handleCloseForm } = useFormContext();
  return (
    <Button data-testid="close-form" onClick={handleCloseForm}>
      close
    </Button>
  );
}

function DialogFixture() {
  const [open, setOpen] = useState(true);
  return (
    <>
      <Button data-testid="reopen" onClick={() => setOpen((value) => !value)}>
        toggle
      </Button>
      <FullScreenDialog data-testid="kit-dialog" open={open} onConfirm={() => record("confirm")} onBack={() => record("back")}>
        <FooterLabel>caption of the footer</FooterLabel>
        <Box>
          <FooterLabel>nested caption</FooterLabel>
          body
        </Box>
      </FullScreenDialog>
    </>
  );
}

/** A reason typed into a text area of a dialog whose form sits inside it, as the reason dialogs do. */
function ReasonFixture() {
  return (
    <ErrorDialog open title="Motivo" message="Informe o motivo" onConfirm={() => undefined} onClose={() => undefined} data-testid="reason-dialog">
      <FormProvider formSchema={schemaWithLabels({})} defaultValues={{ reason: "" }} onSubmit={(values) => record(values)}>
        <TextAreaField name="reason" label="description" maxLength={500} />
        <Values />
      </FormProvider>
    </ErrorDialog>
  );
}

const LIST_ROWS = ["Pinça", "Tesoura", "Bisturi", "Afastador", "Cuba"];

/** Five rows under the view-mode button: cards in a grid, or the table. */
function ListFixture() {
  return (
    <FilterProvider>
      <ViewModeToggle />
      <ListBody
        rows={LIST_ROWS}
        rowKey={(name) => name}
        card={(name) => <Box data-testid="list-card">{name}</Box>}
        table={() => (
          <table data-testid="list-table">
            <tbody>
              {LIST_ROWS.map((name) => (
                <tr key={name}>
                  <td>{name}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      />
    </FilterProvider>
  );
}

function TicketPage() {
  return <pre data-testid="ticket-state">{JSON.stringify(useLocation().state)}</pre>;
}

function Fixture() {
  const { fixture } = useParams();
  switch (fixture) {
    case "result":
      return <ResultFixture />;
    case "fields":
      return <FieldsFixture />;
    case "draft":
      return <DraftFixture />;
    case "dialog":
      return <DialogFixture />;
    case "long":
      return <LongFormFixture />;
    case "list":
      return <ListFixture />;
    case "throwing":
      return <ThrowingFixture />;
    case "reason":
      return <ReasonFixture />;
    default:
      return <p>no such fixture</p>;
  }
}

const router = createBrowserRouter([
  { path: "/kit/:fixture", element: <Fixture /> },
  { path: "/kit/:fixture/:id", element: <Fixture /> },
  { path: "/support/new-ticket", element: <TicketPage /> },
  { path: "*", element: <p data-testid="elsewhere">elsewhere</p> },
]);

createRoot(document.getElementById("root")!).render(
  <QueryClientProvider client={QUERY_CLIENT}>
    <ChakraProvider value={APP_THEME}>
      <SessionProvider>
        <RouterProvider router={router} />
      </SessionProvider>
    </ChakraProvider>
  </QueryClientProvider>,
);
