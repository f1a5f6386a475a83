import { Flex, Image, Text } from "@chakra-ui/react";
import { useSearchParams } from "react-router";
import { useCreateRateSuggestion, useGetRateSuggestionByUser, useGetTicket } from "../../../api/helpdesk/hooks";
import type { HelpdeskTicket } from "../../../api/helpdesk/types";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { attachmentDataUrl } from "../conversation/attachments";
import { RatingButtons } from "../tickets/RatingButtons";
import { ticketStatusLook } from "../tickets/ticketModel";
import type { Rate } from "./ratingRules";

const CREATED_AT_FORMAT = new Intl.DateTimeFormat("pt-BR", { day: "2-digit", month: "long", year: "numeric", hour: "2-digit", minute: "2-digit" });

/** The suggestion's picture: its first image document. */
export function suggestionImage(ticket: HelpdeskTicket): string | undefined {
  const image = ticket.documents?.find((document) => document.mime?.startsWith("image/"));
  return image ? attachmentDataUrl(image) || undefined : undefined;
}

function createdAtText(date: string): string {
  const parsed = new Date(date);
  return Number.isNaN(parsed.getTime()) ? date : CREATED_AT_FORMAT.format(parsed);
}

/** One suggestion with its picture and the user's rating. */
export function SuggestionDetailsScreen() {
  const [params] = useSearchParams();
  const idText = params.get("id");
  const id = idText ? Number.parseInt(idText, 10) || 0 : 0;
  const { authUser } = useSessionContext();
  const userId = authUser?.user?.id;
  const { goBack } = useAppNavigation();
  const ticket = useGetTicket({ id }, { enabled: !!idText });
  const rating = useGetRateSuggestionByUser({ userId: userId ?? 0, suggestionId: id }, { enabled: !!idText && !!userId });
  const createRate = useCreateRateSuggestion();

  if (ticket.isLoading) return <LoadingSpinner full h="full" />;
  if (ticket.isError || !ticket.data) {
    return (
      <Flex direction="column" flex="1" data-testid="suggestion-not-found">
        <Flex flex="1" align="center" justify="center">
          <EmptyState title={t("error:suggestionNotFound")} description={t("error:tryAgainLater")} />
        </Flex>
        <FooterBar>
          <OutlineButton flex="none" minW="60" onClick={goBack}>
            {t("action:goBack")}
          </OutlineButton>
        </FooterBar>
      </Flex>
    );
  }

  const record = ticket.data;
  const rate = (pressed: Rate) => {
    if (!userId || !idText) return;
    createRate.mutate(
      { input: { userId, suggestionId: id, rate: pressed } },
      {
        onSuccess: () => {
          void ticket.refetch();
          void rating.refetch();
        },
      },
    );
  };
  const image = suggestionImage(record);
  const look = ticketStatusLook(record.status);
  return (
    <Flex direction="column" flex="1" minH="0" data-testid="suggestion-details-screen">
      <PageHeader title="Sugestão" />
      <Flex direction="column" flex="1" minH="0" overflowY="auto" gap="5" px={{ base: 6, xl: 16 }} py="4">
        {image ? (
          <Image
            src={image}
            alt={t("label:suggestionImage")}
            w="full"
            h="40rem"
            objectFit="cover"
            borderWidth="1px"
            borderColor="gray.200"
            data-testid="suggestion-image"
          />
        ) : null}
        <Flex justify="space-between" align="center" gap="4">
          <Flex direction="column" gap="2">
            <Text fontSize="3xl" fontWeight="bold" data-testid="suggestion-subject">
              {record.name}
            </Text>
            <Flex gap="3" align="center">
              <Text bg={`${look.palette}.500`} color="white" rounded="md" px="3" py="1">
                {t(look.label)}
              </Text>
              <Text>#{record.id}</Text>
            </Flex>
          </Flex>
          <RatingButtons
            likes={record.likes}
            dislikes={record.dislikes}
            userRate={rating.data?.rate}
            loading={createRate.isPending}
            onLike={() => rate("LIKE")}
            onDislike={() => rate("DISLIKE")}
            round
          />
        </Flex>
        <Text whiteSpace="pre-wrap" data-testid="suggestion-content">
          {record.content}
        </Text>
        {record.date ? <Text color="gray.600">{`${t("label:createdAt")}: ${createdAtText(record.date)}`}</Text> : null}
      </Flex>
      <FooterBar>
        <OutlineButton flex="none" minW="60" onClick={goBack}>
          {t("action:leave")}
        </OutlineButton>
      </FooterBar>
    </Flex>
  );
}
